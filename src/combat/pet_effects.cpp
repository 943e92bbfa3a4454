/*
 * Maps the saved pet number to a row of the table and writes that row's value into the saved field
 * it points to. Every other pet field is first put back to neutral, so effects never add up across
 * a change of pet.
 */
#include "combat/pet_effects.hpp"

namespace combat {

const std::array<Pet, kPets> kPetTable{{
    {1, "펫효과: 지원군", nullptr, 0},
    {2, "펫효과: 보스티켓 +1", &DataController.펫보스티켓, 1},
    {3, "펫효과: 피버타임 -10%", &DataController.펫피버타임, 10},
    {4, "펫효과: 보석 +1", &DataController.펫보석, 1},
    {5, "펫효과: 골드 +1000만원", &DataController.펫골드, 10'000'000},
    {6, "펫효과: 칼경험치 +1", &DataController.펫칼경험치, 1},
    {7, "펫효과: 데미지 추가", &DataController.펫데미지, 10'000'000},
    {8, "펫효과: 데미지 X2", &DataController.업그레이드펫데미지2배, 2},
    {9, "펫효과: 골드획득 X2", &DataController.업그레이드펫골드2배, 2},
    {10, "펫효과: 보석획득 X2", &DataController.업그레이드펫보석2배, 2},
    {11, "펫효과: 칼경험치획득 X2", &DataController.업그레이드펫칼경험치2배, 2},
    {kSpecialPet, "펫효과: 피버타임 -50%", &DataController.펫피버타임, 50},
}};

// The result is a table position, not the pet's number: the special pet, number 999, gives 11.
std::optional<int> chosenPetIndex() {
    for (int index = 0; index < kPets; ++index) {
        if (DataController.펫현재 == kPetTable.at(index).number) return index;
    }
    return std::nullopt;
}

void applyPetEffects() {
    const auto index = chosenPetIndex();
    if (!index) return;
    auto& data = DataController;
    clearAddedPetEffects();
    // Doublers are neutral at 1, whereas the added effects are neutral at 0.
    for (auto* doubler : {&data.업그레이드펫데미지2배, &data.업그레이드펫골드2배, &data.업그레이드펫보석2배,
                          &data.업그레이드펫칼경험치2배}) {
        *doubler = 1;
    }
    const Pet& pet = kPetTable.at(*index);
    // This has to follow the resets, which would otherwise wipe the new value. The first pet has
    // no field to set.
    if (pet.effect) *pet.effect = pet.value;
    data.뮤렌피버타임 = pet.number == kSpecialPet ? 1 : 0;
}

void clearAddedPetEffects() {
    auto& data = DataController;
    for (auto* effect :
         {&data.펫보스티켓, &data.펫피버타임, &data.펫보석, &data.펫골드, &data.펫칼경험치, &data.펫데미지}) {
        *effect = 0;
    }
}

}  // namespace combat
