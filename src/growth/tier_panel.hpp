#pragma once

#include "state/prelude.hpp"

namespace growth {

/// The gems that buy the second or the third enhancement.
inline constexpr int kTierPrice = 10'000;

/// One step of an enhancement: what it costs and the damage that it adds.
struct TierStep {
    BigInt gold, gems, gain;
};

/// What the panels of the second and the third enhancement have in common.
struct TierPanel {
    ui::Image& 기본Image;
    ui::Sprite 자물쇠열림, 자물쇠닫힘;
    Object &구매판넬, &강화정보판넬;
    ui::Text &레벨, &골드비용텍스트, &보석비용텍스트;
    Object &연속강화버튼, &중지버튼;
    Template 보석부족, 강화재료부족;

    void showLock(bool open) const;
    void showStep(const BigInt& level, const BigInt& damage, const TierStep& next) const;
    void showRunning(bool running) const;
    /// Takes the price of the tier, or shows the shortage.
    [[nodiscard]] bool payForTier() const;
};

/// Takes both prices, or neither.
[[nodiscard]] bool payForStep(const BigInt& gold, const BigInt& gems);

}  // namespace growth
