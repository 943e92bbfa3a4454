#pragma once

#include "state/prelude.hpp"

namespace hunting {

/// Takes kills, times the experience buffs, off the countdown of the sword in hand. Swords above 18 have none.
void countDownSword(int kills = 1);

/// With chance (10 + stage) in 1,000, grants the boss object of the older field's stage. True if it did.
bool dropBossObject(platform::Random& random);

}  // namespace hunting
