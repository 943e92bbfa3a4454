#pragma once

#include "combat/weapons.hpp"

namespace growth {

/// The card of the equipped sword: its picture, level, description and kill countdown.
class 현재장착칼 final : public Script {
public:
    struct Wiring {
        ui::Image& picture;
        combat::WeaponSprites sprites;
        ui::Text &칼레벨표시, &칼설명표시;
        ui::Slider& 칼경험치bar;
        ui::Text& 칼경험치표시;
    };
    explicit 현재장착칼(Wiring wiring) : w_(wiring) {}
    void onFrame() override;

private:
    Wiring w_;
};

/// A picture of the equipped sword, which knows the first eighteen.
class 현재장작칼정보창 final : public Script {
public:
    struct Wiring {
        ui::Image& picture;
        combat::WeaponSprites sprites;
    };
    explicit 현재장작칼정보창(Wiring wiring) : w_(wiring) {}
    void onFrame() override;

private:
    Wiring w_;
};

/// A tilted picture of the sword or axe that is in hand when its scene opens.
class 칼변경정보창 final : public Script {
public:
    using Wiring = 현재장작칼정보창::Wiring;
    explicit 칼변경정보창(Wiring wiring) : w_(wiring) {}
    void onStart() override { 이미지나오기(); }
    void 이미지나오기();

private:
    Wiring w_;
};

}  // namespace growth
