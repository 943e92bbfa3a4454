#pragma once

#include <algorithm>

#include "platform/random.hpp"

namespace hunting {

inline constexpr int kBackdrops = 15;

/// The backdrop, counted from 0, for a roll of 0 to 149. The first takes 11 rolls, the last 9, the others 10.
constexpr int backdropFor(int roll) {
    return std::clamp((roll - 1) / 10, 0, kBackdrops - 1);
}

inline int drawBackdrop(platform::Random& random) {
    return backdropFor(random.between(0, 149));
}

}  // namespace hunting
