#pragma once

#include <algorithm>

#include "state/data.hpp"

namespace combat {

inline constexpr int kSkins = 5;

/// Where the worn skin stands in a list of skins. A number that names no skin wears the nearest one.
inline int wornSkinIndex() {
    return std::clamp(state::Datacostume.Costumefin.get(), 1, kSkins) - 1;
}

}  // namespace combat
