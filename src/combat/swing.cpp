#include "combat/swing.hpp"

namespace combat {

void SwingArm::requestSwing(float speed) const {
    anim.setFloat("swordspeed", speed);
    anim.setTrigger("attack");
}

bool SwingArm::watch(WeaponSprites sprites) const {
    const auto weapon = weaponInHand();
    if (!weapon || !weapon->watched() || anim.state() != weapon->swingState()) return false;
    if (anim.normalisedTime() < 1) {
        무기.sprite.clear();
        return anim.normalisedTime() < 0.1F;
    }
    anim.setTrigger("idle");
    if (DataController.신자동사냥 == 0) {
        무기.sprite = sprites(*weapon);
        weapon->restIn(무기);
    }
    return false;
}

}  // namespace combat
