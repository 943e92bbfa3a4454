#pragma once

#include "combat/costume_layers.hpp"
#include "combat/swing.hpp"

namespace wardrobe {

/// The dress room's hero: wears whatever is being viewed, and swings on a tap or without pause.
class 주인공코스튬 final : public Script {
public:
    struct Wiring {
        std::vector<combat::SwingArm> arms;  ///< one for each skin
        combat::WeaponSprites sprites;
        Template 총알;  ///< must remove itself
        combat::CostumeLayers layers;
    };
    explicit 주인공코스튬(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override;

    void tap();
    /// Shows the weapon of the current level. False if there is none.
    bool 시작무기();
    void 신자동사냥새로() { swingIf(시작무기()); }
    /// Hat, gloves and tail, without a swing.
    void 코스튬변경();

    // The costume layers. Each one that sets a sprite also asks for a swing.
    void 코스튬();
    void 모자() { swingIf(w_.layers.hat.showViewed(combat::kHats)); }
    void 장갑() { swingIf(w_.layers.gloves.showViewed(combat::kGloves)); }
    void 기본꼬리() { swingIf(w_.layers.tail.showViewed(combat::kTails)); }
    void 외뿔() { swingIf(w_.layers.horn.showVariant(data코스튬script.외뿔번호)); }
    void 악마꼬리() { swingIf(w_.layers.devilTail.showVariant(data코스튬script.악마꼬리번호)); }

    // Run by the swing clip.
    void 칼데이터();
    void fire();

private:
    const combat::SwingArm& arm() const;
    void swingIf(bool changed);

    Wiring w_;
};

/// Chooses whether the preview hero stands still or keeps swinging.
class 모션선택스크립트 final : public Script {
public:
    void 기본모션() { DataController.신자동사냥 = 0; }
    void 사냥모션() { DataController.신자동사냥 = 1; }
};

}  // namespace wardrobe
