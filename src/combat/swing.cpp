/*
 * Starts weapon swings and follows them through the animator's state. The saved levels say which
 * swing states to look for, and the figure's weapon image is cleared or restored to match.
 */
#include "combat/swing.hpp"

namespace combat {
namespace {

/// The swords and the axes are watched apart: each by its own level, whatever the other one says.
std::vector<Weapon> watchedLevels() {
    std::vector<Weapon> weapons;
    const int sword = DataController.칼.get().toInt();
    if (sword >= 1 && sword <= kSwords) weapons.push_back({Weapon::Kind::sword, sword});
    const int axe = DataController.도끼.get().toInt();
    if (axe >= 1 && axe <= kWatchedAxes) weapons.push_back({Weapon::Kind::axe, axe});
    return weapons;
}

}  // namespace

void SwingArm::requestSwing(float speed) const {
    anim.setFloat("swordspeed", speed);
    anim.setTrigger("attack");
}

bool SwingArm::watch(WeaponSprites sprites) const {
    bool due = false;
    for (const Weapon& weapon : watchedLevels()) {
        if (anim.state() != weapon.swingState()) continue;
        if (anim.normalisedTime() >= 1) {
            anim.setTrigger("idle");
            // While 신자동사냥 is on, the image is not restored at the end of a swing.
            if (DataController.신자동사냥 == 0) {
                무기.sprite = sprites(weapon);
                weapon.restIn(무기);
            }
            continue;
        }
        무기.sprite.clear();
        // This holds on every frame of the first tenth, so a caller that wants one hit a swing
        // must remember that it has made it.
        due = due || anim.normalisedTime() < 0.1F;
    }
    return due;
}

}  // namespace combat
