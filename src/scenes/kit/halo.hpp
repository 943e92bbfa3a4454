#pragma once

#include "scenes/kit/motion.hpp"
#include "scenes/kit/widgets.hpp"

namespace kit {

/// Slowly turning rays and a glow, to stand behind the subject of a screen.
inline Object& halo(Object& parent, Vec2 centre, float size, Color tone) {
    ui::Image& glow = picture(parent, Rect::around(centre, size, size), "effects/glow");
    ui::Image& rays = picture(glow, glow.area(), "effects/rays");
    glow.color = rays.color = tone;
    rays.motion = motion::spin(24);
    return glow;
}

}  // namespace kit
