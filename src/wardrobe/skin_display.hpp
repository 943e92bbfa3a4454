#pragma once

#include "combat/skins.hpp"
#include "state/prelude.hpp"

namespace wardrobe {

/// Shows the worn skin's model on the hub's figure.
class Justcostumemain : public Script {
public:
    explicit Justcostumemain(Objects models) : player(std::move(models)) {}
    void onWake() override { Player(); }
    void Player() { showOnly(player, combat::wornSkinIndex()); }

private:
    Objects player;
};

/// The same for a figure that can also change its skin.
class Justcostume final : public Justcostumemain {
public:
    using Justcostumemain::Justcostumemain;
    void Costest(int count) {
        Datacostume.Costumefin = count;
        Player();
    }
};

}  // namespace wardrobe
