#pragma once

#include "combat/costume_layers.hpp"
#include "combat/swing.hpp"

namespace combat {

/// The battle hero: keeps its weapon in hand and swings it on a tap or by itself.
class 주인공 final : public Script {
public:
    struct Wiring {
        std::vector<SwingArm> arms;  ///< one for each skin
        WeaponSprites sprites;
        Template 총알;
        Object& 산타의상;
        CostumeLayers layers;
    };
    explicit 주인공(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override;

    /// Shows the weapon of the current level, and again every second.
    void 시작무기();
    /// The swing of a tap.
    void 최종공격();
    /// Starts auto-attack: a swing request every 0.1 s.
    void 신자동공격();
    void 신자동사냥중지();
    /// A swing at the speed saved at this moment.
    void 신자동사냥새로();

    // The costume layers. Each one that sets a sprite also asks for a swing.
    void 코스튬();
    void 모자() { swingIf(w_.layers.hat.showWorn(kHats)); }
    void 장갑() { swingIf(w_.layers.gloves.showWorn(kGloves)); }
    void 기본꼬리() { swingIf(w_.layers.tail.showWorn(kTails)); }
    void 악마꼬리() { swingIf(w_.layers.devilTail.showVariant(data코스튬script.악마꼬리번호)); }
    void 외뿔() { swingIf(w_.layers.horn.showVariant(data코스튬script.외뿔번호)); }

    // Run by the swing clip.
    void 칼데이터();
    void Bulletopen();

private:
    const SwingArm& arm() const;
    void swingWith(Weapon weapon, float speed);
    void swingIf(bool dressed);

    Wiring w_;
    float attackspeedfin = 0;
};

/// The auto-hunt speed with the costume's share.
float huntSpeed();

}  // namespace combat
