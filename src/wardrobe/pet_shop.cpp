/*
 * Sells pets and redraws the shop from the saved ownership. A failed payment returns before
 * anything is granted.
 */
#include "wardrobe/pet_shop.hpp"

#include "state/conventions.hpp"

namespace wardrobe {

void 펫::onStart() {
    메인펫등장();
    보유중인가확인();
}

void 펫::구매(int index) {
    const PetOffer& offer = kPetOffers.at(index);
    if (!state::pay(DataController.보석, offer.price)) {
        state::showPopup(scene(), w_.보석부족, 0.9F);
        return;
    }
    offer.owned += 1;
    w_.jingle.play();
    보유중인가확인();
    메인펫등장();
    // Buypanelopen counts from 1 and subtracts it again for the picture: index 0 passes 1 and
    // shows picture 0. The special pet skips this effect.
    if (index != kSpecialPetIndex) Buypanelopen(index + 1);
}

void 펫::보유중인가확인() {
    for (int index = 0; const auto& [buy, check] : w_.entries) {
        const BigInt owned = kPetOffers.at(index++).owned;
        if (owned != 0 && owned != 1) continue;
        buy.setActive(owned == 0);
        check.setActive(owned == 1);
    }
}

void 펫::Buypanelopen(int count) {
    w_.buyeffect.hide();
    w_.buypetone.sprite = w_.buychange(count - 1);
    w_.buyeffect.show();
}

}  // namespace wardrobe
