/*
 * Places the hero and the pet companion in the hub. The hero's root gets one script for each arm,
 * so that each script works on its own arm's weapon.
 */
#include "growth/weapon_windows.hpp"
#include "scenes/hub/panels.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/hero_figure.hpp"
#include "scenes/kit/pets.hpp"

namespace scenes::village {

using namespace kit;

void addFigure(Object& parent) {
    const HeroFigure hero = dressedHero(parent, {350, 722}, 1.1F);
    for (const combat::SwingArm& arm : hero.arms) {
        hero.root.attach<growth::칼변경정보창>({arm.무기, art::weapon});
    }
    petCompanion(parent, {172, 728}, 130, &label(parent, {116, 730, 280, 28}, "", style::small.left().outline()));
}

}  // namespace scenes::village
