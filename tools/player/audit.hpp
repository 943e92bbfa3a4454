#pragma once

#include "player/player.hpp"

namespace player {

/// What a tool can find wrong with the screen as it stands, a fault a line: touch areas that are too small, controls
/// that do nothing or lie under another, and texts that are too small, leave their box or the screen, or overlap.
std::string auditScreen(Player& player);

}  // namespace player
