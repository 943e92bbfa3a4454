#pragma once

#include "growth/panel_sounds.hpp"

namespace kit {

/// A menu's sounds. Add them after its music, which must be the scene's first sound.
growth::audioplayonshot& panelSounds(Scene& scene);

}  // namespace kit
