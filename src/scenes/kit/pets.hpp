#pragma once

#include "combat/pet_display.hpp"

namespace kit {

/// The picture of the pet at a place in the pet table.
ui::Sprite petSprite(int index);

/// The twelve pets standing in one place, all hidden.
Objects petFigures(Object& parent, Vec2 feet, float size);
/// The hovering support unit, hidden and without a script.
Object& supportUnit(Object& parent, Vec2 centre, float size);

/// The chosen pet beside a menu's hero. Its effect is written into `effect` if there is one.
void petCompanion(Object& parent, Vec2 feet, float size, ui::Text* effect = nullptr);

/// The chosen pet of a battle, with the support unit. Add it before the hero, which stands in front of it.
void battlePet(Scene& scene);

}  // namespace kit
