#pragma once

#include "bot/bot.hpp"

namespace bot {

/// What a won game has been through.
std::list<Milestone> milestones();
/// Plays from the title of a fresh game to a cleared hidden stage.
void playToTheEnd(Bot& bot);

}  // namespace bot
