#pragma once

#include "state/data.hpp"

/// What buffs, fever, the pet and the costume make of an amount.
namespace state {

/// Potion x advert x fever.
BigInt attackMultiplier();
/// What a hero hit of that base value deals.
BigInt boostedDamage(const BigInt& base);

BigInt boostedGold(const BigInt& base);
BigInt boostedGems(const BigInt& base);

/// Potion x advert while either is at 5, else 1.
BigInt stackedExperienceBuff();
/// 5 while either is at 5, else 1.
int singleExperienceBuff();
BigInt boostedExperience(const BigInt& base, const BigInt& buff = stackedExperienceBuff());

}  // namespace state
