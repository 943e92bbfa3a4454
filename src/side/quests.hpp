#pragma once

#include "state/prelude.hpp"

namespace side {

inline constexpr int kEyeDropQuest = 2;
/// It opens the fitting room and stays current for good.
inline constexpr int kLastQuest = 6;
/// The feeding marker after the first meal.
inline constexpr int kFed = 10;

/// Passes every quest that is done, and describes the one that is then current.
void stepQuests(ui::Text& description);

}  // namespace side
