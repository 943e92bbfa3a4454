#pragma once

#include <vector>

#include "state/prelude.hpp"

namespace hub {

/// An amount that a reward adds to one of the player's stocks.
struct Grant {
    Saved<BigInt>& stock;
    std::int64_t amount;

    void pay() const { stock += amount; }
};
using Grants = std::vector<Grant>;

void pay(const Grants& grants);
/// The grants, followed by that many of each of the five potions.
Grants withPotions(Grants grants, int each);

/// Removes a reward's text a moment after it appears.
class 골드보상text : public Script {
public:
    float DestroyTime = 1;

    void onStart() override { object().destroyAfter(DestroyTime); }
};

}  // namespace hub
