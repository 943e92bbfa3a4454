#pragma once

#include "platform/engine.hpp"

namespace scenes {

/// Gives the engine every scene and opens the title.
void startGame(platform::Engine& engine);

}  // namespace scenes
