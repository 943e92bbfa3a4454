/*
 * Turns a picture's number into its sprite path. A `Series` holds the common stem and the range of
 * its numbers, and calling it joins the stem and a number. `weapon` chooses between the sword and
 * axe series by the weapon's kind, which lets battle code pass it on as one function for both.
 */
#pragma once

#include "combat/weapons.hpp"

/// The numbered pictures. Single ones are named where they are used, like "icons/gold".
namespace kit::art {

/// Pictures numbered from `first` to `last`.
struct Series {
    const char* stem;
    int last;
    // Stands after `last` so that a series that starts at 1 can leave it out.
    int first = 1;

    // Joins without padding or a range check: `skin(3)` gives "hero/skin_3". The caller keeps the
    // number within `first` and `last`.
    ui::Sprite operator()(int number) const { return stem + std::to_string(number); }
};

inline constexpr Series skin{"hero/skin_", 5};
inline constexpr Series hatLeft{"hero/hat_left_", 10};
inline constexpr Series hatRight{"hero/hat_right_", 10};
inline constexpr Series hornLeft{"hero/horn_left_", 10};
inline constexpr Series hornRight{"hero/horn_right_", 10};
// Starts at 0, so this series has eleven pictures, 0 to 10.
inline constexpr Series gloveLeft{"hero/glove_left_", 10, 0};
inline constexpr Series gloveRight{"hero/glove_right_", 10, 0};
inline constexpr Series tail{"hero/tail_", 10, 0};
inline constexpr Series devilTail{"hero/devil_tail_", 10};
inline constexpr Series ownTail{"hero/own_tail_", 5};  ///< by skin, shown while no tail is worn
inline constexpr Series sword{"weapons/sword_", combat::kSwords};
inline constexpr Series axe{"weapons/axe_", combat::kAxes};
inline constexpr Series monster{"monsters/monster_", 108};
inline constexpr Series hiddenFigure{"hidden/figure_", 30};
inline constexpr Series hiddenBody{"hidden/body_", 5};
inline constexpr Series hiddenArmLeft{"hidden/arm_left_", 4};
inline constexpr Series hiddenArmRight{"hidden/arm_right_", 4};
inline constexpr Series pet{"pets/pet_", 12};
inline constexpr Series bossObject{"items/boss_object_", 20};
inline constexpr Series idleItem{"items/idle_", 6};
inline constexpr Series relic{"items/relic_", 3};
inline constexpr Series meteor{"items/meteor_", 3};
inline constexpr Series outfit{"raising/outfit_", 5};
inline constexpr Series field{"backdrops/field_", 15};
inline constexpr Series hit{"effects/hit_", 3};
inline constexpr Series death{"effects/death_", 3};

// Kept by hand: a series added above has to be entered here too, or code that walks this list
// misses it.
inline constexpr Series kAllSeries[]{
    skin,       hatLeft,  hatRight, hornLeft, hornRight,    gloveLeft,  gloveRight,    tail,           devilTail,
    ownTail,    sword,    axe,      monster,  hiddenFigure, hiddenBody, hiddenArmLeft, hiddenArmRight, pet,
    bossObject, idleItem, relic,    meteor,   outfit,       field,      hit,           death};

// Every kind other than `sword` is drawn as an axe.
inline ui::Sprite weapon(combat::Weapon weapon) {
    return weapon.kind == combat::Weapon::Kind::sword ? sword(weapon.level) : axe(weapon.level);
}

}  // namespace kit::art
