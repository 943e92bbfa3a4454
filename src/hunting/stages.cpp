/*
 * Reads the saved stage, works out the gold for monsters and bosses, and books gold and boss
 * objects in the shared data.
 */
#include "hunting/stages.hpp"

#include "state/conventions.hpp"

namespace hunting {

std::optional<int> currentStage() {
    const int stage = DataController.스테이지;
    return stage >= 1 && stage <= kStages ? std::optional(stage) : std::nullopt;
}

BigInt buffedGold(const BigInt& base) {
    return base * DataController.골드획득5배 * DataController.골드획득5배아이템;
}

BigInt stageMonsterGold(const BigInt& base) {
    // Halving comes after the buffs: a base of 25 with factors 5 and 1 gives 62, where halving
    // first would give 60.
    return buffedGold(base) / 2;
}

BigInt stageBossGold(int stage) {
    return BigInt(stageWorth(stage)) * DataController.골드획득5배;
}

bool rollBossObject(platform::Random& random, int chances, int outOf) {
    const auto stage = currentStage();
    // With 2 chances the draws 0 and 1 win. The stage is tested before it serves as an index.
    if (random.between(0, outOf - 1) >= chances || !stage) return false;
    DataController.보스오브젝트[*stage] += 1;
    return true;
}

void payGold(Scene& scene, const BigInt& gold, const Template& popup, float seconds) {
    DataController.gold += gold;
    state::showPopup(scene, popup, seconds).element<ui::Text>()->text = fmt::format("+{}원", gold);
}

}  // namespace hunting
