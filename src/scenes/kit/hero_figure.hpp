#pragma once

#include "combat/costume_layers.hpp"
#include "combat/swing.hpp"

namespace kit {

inline constexpr float kSwingSeconds = 2.2F;  ///< how long a swing takes at "swordspeed" 1

/// What the swing clip runs. The figure's script fills these in once it is attached.
struct SwingEvents {
    std::function<void()> watch;  ///< at the start and the end of a swing that has a state of its own
    std::function<void()> fire;   ///< at the start of any other swing
};

/// The hero in all its layers. It breathes, and swings when its skin's animator is asked to.
struct HeroFigure {
    Object& root;                        ///< its box is the area that takes a tap
    Objects skins;                       ///< the five models; a script must choose one
    std::vector<combat::SwingArm> arms;  ///< each model's animator and weapon
    Object& santa;
    combat::CostumeLayers layers;
    std::shared_ptr<SwingEvents> events;
};

/// At `zoom` 1 the hero is about 240 pixels tall.
HeroFigure heroFigure(Object& parent, Vec2 feet, float zoom = 1);
/// The same for a menu, with the scripts that dress it in what the player wears.
HeroFigure dressedHero(Object& parent, Vec2 feet, float zoom = 1);

}  // namespace kit
