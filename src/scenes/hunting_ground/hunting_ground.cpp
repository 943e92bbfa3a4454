/*
 * Assembles the hunting ground. The battle parts come first, because the spawner, the chest and
 * the low power mode take pieces of them. The spawner receives the field backdrops, gauges and
 * fever caption in one go. Low power must come last, as it searches the scene for scripts that the
 * earlier steps attach.
 */
#include "combat/final_damage.hpp"
#include "hunting/spawner.hpp"
#include "scenes/hunting_ground/parts.hpp"
#include "scenes/kit/ground_monsters.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/scenes.hpp"
#include "state/multipliers.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr int kKillsForFever = 100;

// A non-zero stage switches to the second pair of values. The current and the full hit points must
// come from the same pair, or the bar shows a wrong share.
float hitPointsLeft() {
    const auto& data = DataController;
    if (data.초극하드스테이지 != 0) return data.초극하드일반몬스터hp.get().shareOf(data.초극하드일반몬스터hp저장);
    return data.일반몬스터hp.get().shareOf(data.일반몬스터hp저장);
}

void addSpawner(Scene& scene, const Battle& kit, Objects fields) {
    Object& feverBackdrop = backdrop(scene, "backdrops/fever");
    Object& gauges = scene.screen().add(kBattleGauges);
    ui::Slider& fever = bar(gauges, {116, 58, 490, 30}, color::ticket);
    picture(gauges, {90, 50, 44, 44}, "icons/fever");
    label(fever, fever.area(), "피버", style::small.outline());
    Object& caption = card(scene.screen(), {12, 792, 240, 116}, plate::glass);
    caption.motion = motion::popIn();

    auto& spawner = scene.attach<hunting::몬스터출현>({
        .master = kit.master,
        .monsters = groundMonsters(),
        .몬스터hp = hitPointBar(gauges, {0, 2, 696, 46}, hitPointsLeft),
        .몬스터처치슬라이더 = fever,
        .피버타임충족횟수 = kKillsForFever,
        .피버타임적용텍스트 = label(caption, caption.area().inset(3), "", style::small.in(color::gold)),
        .피버타임적용텍스트오브젝트 = caption,
        .피버타임배경 = feverBackdrop,
        .배경 = std::move(fields),
    });
    // Called once the script has its backdrops, which were moved into it above.
    spawner.랜덤맵();
}

void addMultiplierList(Scene& scene) {
    const Dialog list = dialog(scene, "적용배수", 580);
    auto& script = scene.attach<hunting::적용배수버튼>(list.root);
    button(scene.screen(), {606, kBattleBottomRow.y, 102, kBattleBottomRow.h}, "배수", Look::quiet, "icons/stats")
        .onTap(OPERATION(script, 열기));
    list.close.onTap(OPERATION(script, 닫기));

    struct Row {
        const char *icon, *name;
        BigInt (*factor)();
    };
    // The factors are plain function pointers, so the lambdas can't capture anything. For the last
    // three, subtracting the result for 0 from the result for 1 removes any fixed bonus: if a
    // boost were 3 * x + 5, the row would show 8 - 5 = 3.
    const Row rows[]{
        {"icons/buff_attack", "공격력 (물약·광고·피버)", state::attackMultiplier},
        {"icons/rebirth", "성장 (환생·도끼·확률·펫)", combat::growthMultiplier},
        {"icons/costume", "의상 데미지", [] { return BigInt(data코스튬script.산타데미지); }},
        {"icons/buff_gold", "골드", [] { return state::boostedGold(1) - state::boostedGold(0); }},
        {"icons/gem", "보석", [] { return state::boostedGems(1) - state::boostedGems(0); }},
        {"icons/buff_experience", "칼경험치", [] { return state::boostedExperience(1) - state::boostedExperience(0); }},
    };
    for (int place = 0; const auto& [icon, name, factor] : rows) {
        Object& row = card(list.body, cell({0, 0, 640, 90}, place++, 1));
        picture(row, {14, 12, 62, 62}, icon);
        label(row, {90, 0, 330, 86}, name, style::body.left());
        ui::Text& value = label(row, {426, 6, 194, 74}, "", style::heading.right());
        // `factor` is copied because the binding refers into the local `rows`, which is gone when
        // the refresh runs.
        value.refresh = [&value, factor = factor] { value.text = "X" + number::n0(factor()); };
    }
}

}  // namespace

void buildHuntingGround(Scene& scene) {
    Objects fields = fieldBackdrops(scene);
    speedFloor(scene);
    const Battle kit = battle(scene);
    // The fields are handed over here and must not be used afterwards.
    addSpawner(scene, kit, std::move(fields));
    Object& chestClock = ground::addFieldChest(scene, kit);
    addMultiplierList(scene);
    ground::addLowPower(scene, kit, chestClock);
}

}  // namespace scenes
