#pragma once

#include "combat/pet_effects.hpp"

namespace wardrobe {

/// A pet as the pet scene offers it.
struct PetOffer {
    const char *name, *description;
    Saved<BigInt>& owned;
    int price;  ///< gems
    // The names of its three operations.
    const char *buy, *select, *details;
};

/// In the order of the pet table: the basic pets, the upgrade pets, the special pet.
extern const std::array<PetOffer, combat::kPets> kPetOffers;

inline constexpr int kBasicPets = 7;
inline constexpr int kSpecialPetIndex = combat::kPets - 1;

/// The picture of the pet at a place in the pet table.
using PetSprites = ui::Sprite (*)(int index);

}  // namespace wardrobe
