#pragma once

#include "combat/final_damage.hpp"
#include "growth/tier_panel.hpp"

namespace growth {

/// How many of the six conditions of the third enhancement are met.
int conditionsMet();

/// The third enhancement: it opens with the six conditions and has no cap. A gold bar is changed when gold runs short.
class 강화3차 final : public Script {
public:
    static constexpr int kTenfold = 10;

    struct Wiring {
        TierPanel panel;
        Object& 연속10배강화버튼;
    };
    explicit 강화3차(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { 연속강화중지(); }
    void onFrame() override;

    void 강화버튼() { takeSteps(1); }
    void 강화버튼10() { takeSteps(kTenfold); }
    void 연속강화3차();
    void 연속강화3차10배속();
    void 연속강화중지();
    /// Starts the tier at level 1. It does not open it.
    void 강화3차구매();
    /// Offers the purchase again.
    void 강화2차숨기기() { DataController.강화3차 = 1; }

private:
    void takeSteps(int times);
    void refuse();

    Wiring w_;
    int 연속강화여부 = 0;  ///< steps a frame
};

/// The list of the third enhancement's conditions; it marks those that are met.
class 조건텍스트 final : public Script {
public:
    /// In the order of the conditions.
    static constexpr std::array<const char*, combat::kCappedStats> kNames{
        "기본데미지", "치명타데미지", "더블어택데미지", "강화2차", "더블어택확률", "치명타확률"};

    struct Wiring {
        std::array<ui::Text*, combat::kCappedStats> texts;
        Color red;
    };
    explicit 조건텍스트(Wiring wiring) : w_(wiring) {}
    void onFrame() override;

private:
    Wiring w_;
};

}  // namespace growth
