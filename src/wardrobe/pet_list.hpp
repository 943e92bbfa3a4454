#pragma once

#include "platform/animator.hpp"
#include "wardrobe/pet_catalogue.hpp"

namespace wardrobe {

/// The pet list: shows a pet's details, chooses the current pet and reveals the upgrade pets.
class 펫변경이미지 final : public Script {
public:
    struct Wiring {
        ui::Image& picture;
        ui::Text &이름, &설명, &비용;
        PetSprites sprites;
        Objects 장착표시, 장착텍스트;  ///< in the order of the pet table
        Objects 업공개, 업비공개;
        ui::Text& 오픈안내텍스트;
    };
    explicit 펫변경이미지(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override { 공개비공개(); }

    /// Makes a pet the current one. Its effects follow when they are next applied.
    void 장착(int index);
    void 설명(int index);
    void 현재펫();
    void 공개비공개();
    /// Shows the picture of the last basic pet that is owned.
    void 펫변경();

private:
    Wiring w_;
};

/// Holds the animator of the pet on the lawn.
class 애니메이션 final : public Script {
public:
    explicit 애니메이션(platform::Animator& animator) : 펫(animator) {}
    platform::Animator& 펫;
};

}  // namespace wardrobe
