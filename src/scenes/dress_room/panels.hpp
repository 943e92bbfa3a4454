#pragma once

#include "scenes/kit/hero_figure.hpp"

/// The dress room's panels. Their scripts stand outside them, and so start whichever tab shows.
namespace scenes::dress_room {

inline constexpr Rect kPanel{12, 764, 696, 508};

Object& addHatShop(Scene& scene);
Object& addGloveShop(Scene& scene);
Object& addTailShop(Scene& scene);

/// The skins and the Santa outfit. A choice shows on `hero` at once.
Object& addOutfits(Scene& scene, const kit::HeroFigure& hero);

}  // namespace scenes::dress_room
