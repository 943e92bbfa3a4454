#pragma once

#include "combat/pet_display.hpp"

namespace hunting {

/// Brings the chosen pet into a battle.
class 사냥터펫스크립트 final : public combat::PetKeeper {
public:
    using PetKeeper::PetKeeper;
};

}  // namespace hunting
