#pragma once

#include "scenes/kit/battle.hpp"

/// The parts of the hunting ground, one file each.
namespace scenes::ground {

/// Returns the object of the chest's clock.
Object& addFieldChest(Scene& scene, const kit::Battle& battle);
/// Add it last: its screen lies over everything else.
void addLowPower(Scene& scene, const kit::Battle& battle, Object& chestClock);

}  // namespace scenes::ground
