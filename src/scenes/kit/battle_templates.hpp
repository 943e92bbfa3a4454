#pragma once

#include "combat/hit_resolver.hpp"
#include "combat/pools.hpp"

/// The templates that every battle uses.
namespace kit {

/// The unseen object whose contact with a monster is one hit.
Template hitObject();
/// A hit object that shows as a shot flying into the monster.
Template shot(ui::Sprite sprite);

combat::Meteors meteors();
/// Damage numbers rise over the monster, or from the ground before it.
combat::HitResolver::Wiring hitTemplates(bool onTheGround = false);
combat::Pooling::Wiring poolTemplates();
Template levelUpEffect();

/// The gold of a kill, made at (1.5, `height`).
Template goldText(float height = 1);
/// The end of a monster, made at the strike point; whoever makes it removes it.
Template deathBurst();
Template bossObjectPopup(int kind = 1);
/// A short reward beside its icon, made at the reward point. Each `slot`, 0 to 2, has a place of its own.
Template rewardText(ui::Sprite icon, Color color, int slot);

}  // namespace kit
