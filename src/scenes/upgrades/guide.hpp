#pragma once

#include "state/prelude.hpp"

namespace scenes {

/// The header's button and the pages behind it, which explain the damage formula and the costs.
void addGuide(Scene& scene);
/// Lets `opener` show what the next step of the third enhancement costs, item by item.
void addThirdTierCosts(Object& opener);

}  // namespace scenes
