#pragma once

#include "combat/weapons.hpp"
#include "platform/animator.hpp"

namespace combat {

/// The parts of a figure that swing a weapon.
struct SwingArm {
    platform::Animator& anim;
    ui::Image& 무기;

    void requestSwing(float speed) const;
    /// One look at the swing of the saved sword or axe that plays: hides the weapon while it plays and puts it back at
    /// its end.
    /// True in the swing's first tenth, when the hit object is due.
    [[nodiscard]] bool watch(WeaponSprites sprites) const;
};

}  // namespace combat
