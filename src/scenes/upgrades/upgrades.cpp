#include "scenes/kit/battle.hpp"
#include "scenes/scenes.hpp"
#include "scenes/upgrades/first_tier.hpp"

namespace scenes {

using namespace kit;

void buildUpgrades(Scene& scene) {
    ui::Text& title = page(scene, "backdrops/forge", "강화");
    const FirstTier first = addFirstTier(panel(scene.screen(), {12, 332, 696, 936}), title);
    scene.attach<combat::newdamage>(
        {{first.damage, first.criticalDamage, first.doubleDamage, {}, first.doubleChance, first.criticalChance},
         first.heading});
    speedFloor(scene);
}

}  // namespace scenes
