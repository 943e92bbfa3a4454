/*
 * Brings the scene's figures and texts in line with the chosen pet, and hides the basic pets when
 * they are sent away.
 */
#include "combat/pet_display.hpp"

namespace combat {

void PetDisplay::showChosen() const {
    const auto index = chosenPetIndex();
    if (!index) return;
    showOnly(figures, *index);
    // The support unit goes with the first pet in the table only.
    지원군.setActive(*index == 0);
    for (ui::Text& line : effectTexts) line.text = kPetTable.at(*index).effectText;
}

void PetKeeper::메인펫등장() {
    applyPetEffects();
    display_.showChosen();
}

void PetKeeper::공통삭제() {
    for (int index = 0; index < DataController.펫.count; ++index) display_.figures.at(index).get().hide();
    display_.지원군.hide();
    clearAddedPetEffects();
}

}  // namespace combat
