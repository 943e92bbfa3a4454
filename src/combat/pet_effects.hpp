#pragma once

#include <optional>

#include "state/prelude.hpp"

namespace combat {

struct Pet {
    int number;  ///< what 펫현재 holds while it is chosen
    const char* effectText;
    Saved<int>* effect;  ///< the one effect that it sets, if any
    int value;
};

inline constexpr int kPets = 12;
inline constexpr int kSpecialPet = 999;
extern const std::array<Pet, kPets> kPetTable;

/// Where the chosen pet stands in the table, if one is chosen.
std::optional<int> chosenPetIndex();

/// Sets the chosen pet's effect and puts the others back to neutral. Without a pet, nothing changes.
void applyPetEffects();
/// Puts the six added effects back to 0; the doublers stay.
void clearAddedPetEffects();

}  // namespace combat
