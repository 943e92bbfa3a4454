#pragma once

#include "bosses/final_chest.hpp"

namespace scenes {

/// The final boss's chest, hidden, with the panel that sums it up. It writes the rewards left into `count`.
bosses::최종보스보물상자& addFinalChest(Scene& scene, ui::Text& count, Object& exits);

}  // namespace scenes
