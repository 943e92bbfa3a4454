#pragma once

#include <algorithm>

#include "platform/random.hpp"

namespace hunting {

inline constexpr int kBackdrops = 15;

/// Draws a backdrop, counted from 0. The first comes up 11 times in 150, the last 9 times, the others 10.
inline int drawBackdrop(platform::Random& random) {
    return std::max(random.between(0, 149) - 1, 0) / 10;
}

}  // namespace hunting
