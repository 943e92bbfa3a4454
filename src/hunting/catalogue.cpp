/*
 * Turns a choice of ground into the saved figures that a battle's monster loads when it starts. A
 * fixed ground goes through 사냥터 and an ultra one through a초극하드스테이지; both store the ground ID
 * first, because the preview and the sums read it from there. The sums then write the hit points
 * and gold as a live and a stored copy, and last come the description and the kill estimate. A
 * fixed choice sets the ultra stage back to 0, which is how the monster tells the two kinds apart.
 */
#include "hunting/catalogue.hpp"

#include "hub/doors.hpp"
#include "state/conventions.hpp"
#include "state/korean_units.hpp"
#include "state/multipliers.hpp"

namespace hunting {
namespace {

Saved<int>& groundId = DataController.스테이지3몬스터넘버스테이지;

}  // namespace

void 사냥터설명::사냥터(const Tier& tier, int number) {
    groundId = tier.groundId(number);
    w_.사냥터설명텍스트.text = fmt::format("{}{}", tier.labelPrefix, number);
    몬스터출현();
    공통적용();
}

void 사냥터설명::a초극하드스테이지(int 스테이지) {
    groundId = kUltraGround;
    DataController.초극하드스테이지 = 스테이지;
    w_.사냥터설명텍스트.text.clear();
    몬스터출현();  // an ultra ground has no preview; this takes the last one away
    clearField();
    초극하드계산();
}

void 사냥터설명::a사냥터이동() {
    if (groundId == kNoGround) {
        state::showPopup(scene(), w_.스테이지선택텍스트);
        return;
    }
    w_.로딩이미지.show();
    loadScene("사냥터");
}

// Remembers the present ground, because the event monster's kill writes it back as the chosen one.
void 사냥터설명::eventexp() {
    DataController.스테이지기억 = groundId;
    loadScene("경험치던전");
    hub::restartExperienceCooldown();
}

void 사냥터설명::몬스터부활() {
    if (DataController.몬스터죽음여부 != 0) return;
    몬스터출현();
    공통적용();
}

void 사냥터설명::스테이지텍스트계산() {
    // Takes off one round of monsters a call, not a full remainder: 109 becomes 1, but 217 becomes
    // 109.
    if (DataController.초극하드스테이지 > kMonsters) DataController.초극하드스테이지 -= kMonsters;
}

void 사냥터설명::몬스터출현() {
    if (preview_) preview_->destroy();
    preview_ = w_.previews.spawn(scene(), groundId, {1.77F, -0.42F, 0});
}

void 사냥터설명::공통적용() {
    clearField();
    DataController.초극하드스테이지 = 0;
    hpgold계산();
}

void 사냥터설명::hpgold계산() {
    auto& data = DataController;
    data.일반몬스터hp = data.일반몬스터hp저장 = groundHitPoints(groundId);
    data.일반몬스터골드보상 = data.일반몬스터골드보상저장 = groundGold(groundId);
    // Comes after the formula, so the event's figure replaces the live hit points while the stored
    // copy keeps the formula's result.
    if (groundId == kEventGround) data.일반몬스터hp = kEventMonsterHitPoints;
    사냥터텍스트();
}

void 사냥터설명::초극하드계산() {
    auto& data = DataController;
    data.초극하드일반몬스터hp저장 = data.초극하드일반몬스터hp = ultraHitPoints(data.초극하드스테이지, 스테이지계수);
    data.초극하드골드보상저장 = data.초극하드골드보상 = ultraGold(data.초극하드스테이지);
    초극하드텍스트();
}

void 사냥터설명::사냥터텍스트() {
    const BigInt hitPoints = DataController.일반몬스터hp;
    // An ID above the last tier leaves the description and the estimate as they were; the unit
    // line below is still written.
    if (const Tier* tier = tierOf(groundId)) {
        const std::string gems =
            tier->isNormal() ? fmt::format("보석획득확률: {}%", groundId) : fmt::format("보석획득: {}개", tier->reward);
        w_.stage설명.text =
            fmt::format("HP: {}\n보상골드: {}원\n{}\n칼경험치 +{}\n보스티켓 1%", number::grouped(hitPoints),
                        number::grouped(DataController.일반몬스터골드보상), gems, tier->reward);
        킬수표시데이터(hitPoints);
    }
    w_.hp단위.text = fmt::format("(HP단위: {})", state::leadingUnit(hitPoints));
}

void 사냥터설명::초극하드텍스트() {
    auto& data = DataController;
    w_.stage설명.text = fmt::format("HP: {}\n아이템: 골드, 보석, 환생석, 의상조각, 보조조각",
                                    state::koreanUnits(data.초극하드일반몬스터hp저장));
    킬수표시데이터(data.초극하드일반몬스터hp저장);
    data.일반몬스터hp = data.일반몬스터hp저장;
}

void 사냥터설명::킬수표시데이터(const BigInt& hitPoints) {
    const BigInt damage = state::boostedDamage(DataController.더블어택데미지long최종 + DataController.신칼데미지);
    // The division drops the remainder, so with damage 100 a monster of 1,099 hit points still
    // counts as ten hits. Zero damage fails the first test, which avoids dividing by zero and ends
    // in the red verdict.
    const auto takesAtMost = [&](int hits) { return damage > 0 && hitPoints / damage <= hits; };
    const auto [word, color] = takesAtMost(10)    ? std::pair{"적합", Color{0, 1, 0}}
                               : takesAtMost(100) ? std::pair{"어려움", Color{1, 1, 0}}
                                                  : std::pair{"부적합", Color{1, 0, 0}};
    w_.킬수표시.text = word;
    w_.킬수표시.color = color;
}

}  // namespace hunting
