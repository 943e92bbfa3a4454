#pragma once

#include "hub/grants.hpp"
#include "scenes/kit/widgets.hpp"

namespace scenes::village {

/// How a grant is shown to the player.
struct RewardLook {
    ui::Sprite icon;
    std::string name;
    std::string amount;  ///< with its unit
};
RewardLook lookOf(const hub::Grant& grant);

/// A card with an icon at its left and a heading beside it. Below the heading, from x = `box.h`, it is free.
Object& iconRow(Object& parent, Rect box, ui::Sprite icon, std::string heading);
/// A picture that bobs before turning rays.
void showpiece(Object& parent, Rect box, ui::Sprite sprite);

}  // namespace scenes::village
