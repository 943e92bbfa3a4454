#pragma once

#include <optional>

#include "state/prelude.hpp"

/// The hidden dungeon's stages, numbered from 1: five groups of six.
namespace bosses {

inline constexpr int kHiddenStages = 30;
inline constexpr int kHiddenGroupSize = 6;

int hiddenMultiplier(int stage);
/// A stage opens once the one before it has been cleared.
bool hiddenStageOpen(int stage);
/// The stage whose multiplier is the saved one, if any.
std::optional<int> chosenHiddenStage();
/// What the chosen stage's monster starts with.
BigInt fullHiddenHitPoints();

/// The monster below its head; the pictures are numbered from 1.
struct HiddenBuild {
    int body, leftArm, rightArm;
    Color tint;
};
/// How the guardian stands until a stage builds it anew.
inline constexpr HiddenBuild kFirstHiddenBuild{1, 1, 1, Color::hex(0xE0BC8A)};
/// Nothing for the first two stages and the last, which keep whatever stood there before.
std::optional<HiddenBuild> hiddenBuild(int stage);

}  // namespace bosses
