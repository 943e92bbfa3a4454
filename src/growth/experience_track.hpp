#pragma once

#include "combat/weapons.hpp"

namespace growth {

/// The experience track: turns gathered experience into weapon levels, one a call, and shows the weapon.
class xin칼script final : public Script {
public:
    struct Wiring {
        Template 칼레벨업;
        ui::Image& picture;
        combat::WeaponSprites sprites;
    };
    explicit xin칼script(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { 경험치최종(); }

    void 경험치최종();
    void 이미지나오기();
    /// Takes over a sword reached in the older sword list as the level number.
    void 초기화여부();

private:
    void levelUp(Saved<BigInt>& weapon);
    void 데미지증가();
    void 경험치();

    Wiring w_;
};

}  // namespace growth
