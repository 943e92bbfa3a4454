/*
 * Derives everything about a stage from its number, through its group of six and its place in that
 * group. Only the multiplier is saved, so the chosen stage is found again by searching for it.
 */
#include "bosses/hidden_stages.hpp"

namespace bosses {
namespace {

struct Group {
    int firstMultiplier, step;
    int body, leftArm, rightArm;
};

// Stage 8 is the second place of the second group, so its multiplier is 500 + 50 = 550.
constexpr std::array<Group, kHiddenStages / kHiddenGroupSize> kGroups{{
    {20, 20, 1, 1, 1},
    {500, 50, 2, 2, 2},
    {5'000, 500, 3, 2, 1},
    {50'000, 5'000, 4, 3, 3},
    {500'000, 100'000, 5, 4, 4},
}};

/// By the place in the group.
constexpr std::array<Color, kHiddenGroupSize> kTints{
    {{1, 1, 1}, {1, 1, 0}, {0, 1, 0}, {0, 7, 1}, {0.8F, 0.4F, 1}, {1, 0.3F, 0.3F}}};

// Stage 6 still falls in the first group and 7 opens the second; a stage above 30 makes at()
// throw.
const Group& groupOf(int stage) {
    return kGroups.at((stage - 1) / kHiddenGroupSize);
}

int placeOf(int stage) {
    return (stage - 1) % kHiddenGroupSize;
}

}  // namespace

int hiddenMultiplier(int stage) {
    return groupOf(stage).firstMultiplier + groupOf(stage).step * placeOf(stage);
}

bool hiddenStageOpen(int stage) {
    return stage == 1 || data히든던전.히든스테이지클리어[stage - 1] == 1;
}

std::optional<int> chosenHiddenStage() {
    const int multiplier = data히든던전.히든스테이지.get().toInt();
    // Multipliers rise with each stage, even across groups (120 at stage 6, 500 at stage 7), so at
    // most one matches.
    for (int stage = 1; stage <= kHiddenStages; ++stage) {
        if (hiddenMultiplier(stage) == multiplier) return stage;
    }
    return std::nullopt;
}

BigInt fullHiddenHitPoints() {
    // Multiplied as BigInt, since even stage 1's factor of 20 exceeds 64 bits.
    return BigInt(8'000'000'000'000'000'000) * data히든던전.히든스테이지;
}

std::optional<HiddenBuild> hiddenBuild(int stage) {
    if (stage <= 2 || stage == kHiddenStages) return std::nullopt;
    const Group& group = groupOf(stage);
    return HiddenBuild{group.body, group.leftArm, group.rightArm, kTints.at(placeOf(stage))};
}

}  // namespace bosses
