#pragma once

namespace combat {

/// Doubles gold and damage, takes `spawnReduction` seconds off the spawn delay and halves the meteor interval.
void applyFeverEffects(float spawnReduction);
void clearFeverEffects();

}  // namespace combat
