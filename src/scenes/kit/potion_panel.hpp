#pragma once

#include "state/prelude.hpp"

namespace kit {

/// The dialog of the five potions, with `item` behind it if they are `brief` and otherwise `사냥터아이템`.
/// The potions in force show in `line`.
void potionPanel(Scene& scene, Object& opener, Object& line, bool brief);

}  // namespace kit
