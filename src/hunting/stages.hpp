#pragma once

#include <optional>

#include "state/prelude.hpp"

/// The twenty stages of the older field and what they pay.
namespace hunting {

inline constexpr int kStages = 20;

/// The saved stage, if it is one of the twenty.
std::optional<int> currentStage();

/// A stage monster's hit points, and the base of its own and its boss's gold.
constexpr int stageWorth(int stage) {
    return 100 << (stage - 1);
}
/// With the gold advert and the gold potion.
BigInt buffedGold(const BigInt& base);
BigInt stageMonsterGold(const BigInt& base);
/// The gold potion does not count here.
BigInt stageBossGold(int stage);

/// Draws one of `outOf` numbers; with `chances` of them, grants the boss object of the saved stage. True if it did.
bool rollBossObject(platform::Random& random, int chances, int outOf);

/// Adds the gold and says so in a popup.
void payGold(Scene& scene, const BigInt& gold, const Template& popup, float seconds = 0.3F);

}  // namespace hunting
