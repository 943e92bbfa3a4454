#pragma once

#include "state/prelude.hpp"

namespace kit {

/// Where a monster's feet are on the screen, wherever its object was made.
inline constexpr Vec2 kMonsterFeet{510, 764};

struct MonsterFigure {
    Object& root;  ///< tagged, with a trigger volume that every hit and every meteor reaches
    Object& body;  ///< pops in, breathes, and flashes and squashes when struck
};

/// A monster without a picture; its layers go into `body`, which is `size` pixels square.
MonsterFigure blankMonster(Scene& scene, Vec3 at, float size);
/// The same inside a group of the scene's stage.
MonsterFigure blankMonster(Object& parent, Vec3 at, float size);
/// A monster that is one picture. It still needs its script.
Object& monsterFigure(Scene& scene, Vec3 at, ui::Sprite sprite, float size = 300);

}  // namespace kit
