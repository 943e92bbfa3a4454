#pragma once

#include "combat/final_damage.hpp"

namespace scenes {

/// Lays out the second enhancement in `tab`, and returns what turns to MAX at its cap.
combat::newdamage::Row addSecondTier(Object& tab);
/// Lays out the third enhancement and its conditions in `tab`.
void addThirdTier(Object& tab);

}  // namespace scenes
