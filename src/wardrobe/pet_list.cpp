/*
 * Shows pets from the offer table and saves the chosen one. At the start the saved choice goes
 * through the same steps as a click, so details and marks agree with it.
 */
#include "wardrobe/pet_list.hpp"

namespace wardrobe {

void 펫변경이미지::onStart() {
    현재펫();
    공개비공개();
}

void 펫변경이미지::장착(int index) {
    설명(index);
    showOnly(w_.장착표시, index);
    for (int entry = 0; Object & label : w_.장착텍스트) label.setActive(entry++ != index);
    DataController.펫현재 = combat::kPetTable.at(index).number;
}

void 펫변경이미지::설명(int index) {
    const PetOffer& offer = kPetOffers.at(index);
    w_.picture.sprite = w_.sprites(index);
    w_.이름.text = offer.name;
    w_.설명.text = fmt::format("\n{}\n", offer.description);
    w_.비용.text = number::n0(offer.price) + "개";
}

void 펫변경이미지::현재펫() {
    // With no pet chosen, the details and marks stay untouched.
    if (const auto index = combat::chosenPetIndex()) 장착(*index);
}

void 펫변경이미지::공개비공개() {
    BigInt owned = 0;
    // The special pet is left out of the sum, so owning it does not help to reach seven.
    for (int index = 0; index < kSpecialPetIndex; ++index) owned += kPetOffers.at(index).owned;
    const bool open = owned >= kBasicPets;
    setActive(w_.업공개, open);
    setActive(w_.업비공개, !open);
    w_.오픈안내텍스트.text = open ? "오픈되었습니다" : "펫 7개를 모두 모으면 오픈됩니다";
}

void 펫변경이미지::펫변경() {
    // The loop runs on after a match, so a later owned pet replaces an earlier one's picture.
    for (int index = 0; index < kBasicPets; ++index) {
        if (kPetOffers.at(index).owned == 1) w_.picture.sprite = w_.sprites(index);
    }
}

}  // namespace wardrobe
