#pragma once

#include "hunting/grounds.hpp"

namespace kit {

/// The monsters of the hunting grounds, with their script.
hunting::MonsterTemplates groundMonsters();

/// The fifteen field backdrops, all hidden.
Objects fieldBackdrops(Scene& scene);

}  // namespace kit
