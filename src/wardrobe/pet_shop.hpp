#pragma once

#include "combat/pet_display.hpp"
#include "platform/audio.hpp"
#include "wardrobe/pet_catalogue.hpp"

namespace wardrobe {

/// The pet shop: sells pets for gems, and applies and shows the chosen one.
class 펫 final : public combat::PetKeeper {
public:
    struct Entry {
        Object &구매버튼, &보유체크표시;
    };
    struct Wiring {
        combat::PetDisplay display;
        std::vector<Entry> entries;  ///< in the order of the pet table
        Template 보석부족;
        Object& buyeffect;
        ui::Image& buypetone;
        PetSprites buychange;
        platform::AudioSource& jingle;
    };
    explicit 펫(Wiring wiring) : PetKeeper(wiring.display), w_(std::move(wiring)) {}
    void onStart() override;

    void 구매(int index);
    void 보유중인가확인();
    /// Plays the purchase effect of pet `count`, 1 to 11.
    void Buypanelopen(int count);

private:
    Wiring w_;
};

}  // namespace wardrobe
