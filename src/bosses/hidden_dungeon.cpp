/*
 * Runs the dungeon as a loop of choosing, killing and respawning. The panel stores the chosen
 * stage's multiplier and drop chance in data히든던전, and the monster's hit points are refilled from
 * that multiplier. When they run out, 피체크 hands the kill to the panel, which records the clear,
 * rolls the drop and brings the monster back.
 */
#include "bosses/hidden_dungeon.hpp"

#include "bosses/hidden_stages.hpp"
#include "combat/pools.hpp"
#include "state/conventions.hpp"
#include "state/korean_units.hpp"

namespace bosses {
namespace {

auto& data = data히든던전;

}  // namespace

void 히든던전::onStart() {
    Lair::onStart();
    setActive({stage().하단피, stage().광고버튼}, true);
    마스터칭호여부();
}

void 히든몬스터변경::onStart() {
    w_.보스전체.show();
    // The list counts as open at first, so this call closes it.
    스테이지펼치기();
    히든색상변경(1);
    현재보조조각();
    버튼색상();
}

void 히든몬스터변경::히든색상변경(int stage) {
    if (!hiddenStageOpen(stage)) {
        state::showPopup(scene(), w_.스테이지미충족);
        return;
    }
    dress(stage);
    data.히든스테이지 = hiddenMultiplier(stage);
    // Counted in tenths of a percent: stage 7 stores 70, which is shown as 7%.
    data.히든확률 = static_cast<float>(10 * stage);
    // Has to follow the two assignments, since it prints the chance and refills the hit points
    // from the multiplier.
    전체공통();
}

void 히든몬스터변경::dress(int stage) {
    w_.monsterone.sprite = w_.changeimage(stage);
    const auto build = hiddenBuild(stage);
    // Without a build only the main picture changes, and the body and arms keep their look.
    if (!build) return;
    w_.몸통.sprite = w_.몸통이미지(build->body);
    w_.왼팔.sprite = w_.왼팔이미지(build->leftArm);
    w_.오른팔.sprite = w_.오른팔이미지(build->rightArm);
    w_.몸통.color = w_.왼팔.color = w_.오른팔.color = build->tint;
}

void 히든몬스터변경::스테이지펼치기() {
    const bool opens = 스테이지여부 == 0;
    w_.스테이지버튼텍스트.text = opens ? ">" : "<";
    w_.스테이지판넬.setActive(opens);
    스테이지여부 = opens ? 1 : 0;
}

void 히든몬스터변경::전체공통() {
    w_.보조조각획득확률.text = fmt::format("보조조각 획득 확률: {}%", number::general(data.히든확률 / 10));
    data.히든몬스터hp = fullHiddenHitPoints();
    if (auto* monster = find<히든던전몬스터>()) monster->피텍스트();
}

void 히든몬스터변경::죽음() {
    스테이지클리어();
    아이템드랍();
    w_.보스전체.hide();
    // The hit points stay spent until this call refills them a second later.
    invoke(&히든몬스터변경::재생성, 1);
}

void 히든몬스터변경::스테이지클리어() {
    // Clearing stage 3 sets entry 3, the one hiddenStageOpen reads for stage 4, so the buttons are
    // recolored next.
    if (const auto stage = chosenHiddenStage()) data.히든스테이지클리어[*stage] = 1;
    버튼색상();
}

void 히든몬스터변경::아이템드랍() {
    const bool drops = data.히든확률 >= static_cast<float>(random().between(1, 999));
    w_.보스피1텍스트.text = drops ? "보조조각 획득 +1" : "획득 아이템 없음";
    if (!drops) return;
    data.히든보조조각 += 1;
    현재보조조각();
}

void 히든몬스터변경::재생성() {
    w_.보스전체.show();
    전체공통();
}

void 히든몬스터변경::현재보조조각() {
    w_.보조조각.text = fmt::format("현재 보조조각: {}개", data.히든보조조각);
}

void 히든몬스터변경::버튼색상() {
    for (int stage = 1; ui::Image & image : w_.버튼) image.color = Color::grey(hiddenStageOpen(stage++) ? 0 : 0.5F);
}

void 히든몬스터변경::아이템확정() {
    w_.보스피1텍스트.text = std::to_string(random().between(1, 2));
}

void 히든던전몬스터::피텍스트() {
    auto* converter = find<state::데이터변환>();
    if (!converter) return;
    // Leaves its text in 결과, so it must run before that is read.
    converter->히든몬스터hp();
    w_.hp텍스트.text = data.히든몬스터hp > 0 ? converter->결과 : "0";
}

void 히든던전몬스터::피체크() {
    auto* panel = find<히든몬스터변경>();
    // Without a panel nobody could settle the kill, so nothing happens at all.
    if (!panel || data.히든몬스터hp > 0) return;
    combat::showDeathEffect(object());
    w_.deathSound.play();
    panel->죽음();
}

}  // namespace bosses
