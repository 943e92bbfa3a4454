#pragma once

#include <optional>

#include "state/prelude.hpp"

namespace combat {

inline constexpr int kSwords = 30;
inline constexpr int kAxes = 40;
/// Later axes have no swing state and no rest pose of their own.
inline constexpr int kWatchedAxes = 20;

struct Weapon {
    enum class Kind { sword, axe };
    Kind kind;
    int level;

    bool watched() const { return kind == Kind::sword || level <= kWatchedAxes; }
    /// The animator state of its swing.
    std::string swingState() const;
    /// Lays the weapon's object in the hand as it rests there.
    void restIn(Object& hand) const;
};

/// The axe from axe level 1 on (the last for any level beyond), else the sword if its level is 1 to 30.
std::optional<Weapon> weaponInHand();

using WeaponSprites = ui::Sprite (*)(Weapon);

}  // namespace combat
