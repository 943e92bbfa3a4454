#pragma once

#include <string>
#include <string_view>

#include "player/player.hpp"

namespace playtest {

struct Answer {
    std::string json;   ///< one line
    std::string error;  ///< empty if the command succeeded
};

/// Carries out one line of a playtest script.
Answer answer(player::Player& player, std::string_view line);

}  // namespace playtest
