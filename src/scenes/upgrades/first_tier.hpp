#pragma once

#include "combat/final_damage.hpp"

namespace scenes {

/// The rows that the damage recompute turns to MAX.
struct FirstTier {
    combat::newdamage::Row damage, criticalDamage, doubleDamage, criticalChance, doubleChance;
    ui::Text& heading;
};

/// The seven upgrade rows and the line of the continuous run, laid out in `tab`.
FirstTier addFirstTier(Object& tab, ui::Text& title);

}  // namespace scenes
