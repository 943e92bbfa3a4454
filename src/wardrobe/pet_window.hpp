#pragma once

#include "wardrobe/pet_catalogue.hpp"

namespace wardrobe {

/// Shows the pet that is chosen when its scene opens, and its effect.
class 펫정보창 final : public Script {
public:
    struct Wiring {
        ui::Image& picture;
        ui::Text& 펫효과텍스트;
        PetSprites sprites;
    };
    explicit 펫정보창(Wiring wiring) : w_(wiring) {}

    void onStart() override {
        const auto index = combat::chosenPetIndex();
        if (!index) return;
        w_.picture.sprite = w_.sprites(*index);
        w_.펫효과텍스트.text = combat::kPetTable.at(*index).effectText;
    }

private:
    Wiring w_;
};

}  // namespace wardrobe
