#pragma once

/// Prepared saved games, written into the store.
namespace player {

/// Everything unlocked and at its cap, with amounts of thirty digits.
void prepareLateGame();

/// The late game on a ground where every hit kills, at top speed, with the relic at its best and fever that never ends.
/// Open "사냥터" next.
void prepareBusiestHunt();

}  // namespace player
