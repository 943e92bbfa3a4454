#pragma once

#include "combat/pet_effects.hpp"

namespace combat {

/// Where a scene shows the chosen pet.
struct PetDisplay {
    Objects figures;  ///< in the order of the pet table
    Object& 지원군;
    std::vector<std::reference_wrapper<ui::Text>> effectTexts;

    /// Without a pet, nothing changes.
    void showChosen() const;
};

/// A script that applies the chosen pet and shows it.
class PetKeeper : public Script {
public:
    explicit PetKeeper(PetDisplay display) : display_(std::move(display)) {}
    void onStart() override { 메인펫등장(); }

    void 메인펫등장();
    /// Sends the basic pets away, with their added effects.
    void 공통삭제();

private:
    PetDisplay display_;
};

}  // namespace combat
