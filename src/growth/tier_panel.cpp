/*
 * Fills a tier's panel from the values it is given and takes gems and gold from DataController,
 * where the result of a payment tells the caller whether to go on.
 */
#include "growth/tier_panel.hpp"

#include "state/conventions.hpp"

namespace growth {

void TierPanel::showLock(bool open) const {
    기본Image.sprite = open ? 자물쇠열림 : 자물쇠닫힘;
    구매판넬.setActive(!open);
    강화정보판넬.setActive(open);
}

void TierPanel::showStep(const BigInt& level, const BigInt& damage, const TierStep& next) const {
    레벨.text = fmt::format("LV: {}\n공격력: {}(+{})", level, number::grouped(damage), next.gain);
    골드비용텍스트.text = number::grouped(next.gold) + "원";
    보석비용텍스트.text = next.gems.text() + "개";
}

void TierPanel::showRunning(bool running) const {
    연속강화버튼.setActive(!running);
    중지버튼.setActive(running);
}

bool TierPanel::payForTier() const {
    if (state::pay(DataController.보석, kTierPrice)) return true;
    state::showPopup(구매판넬.scene(), 보석부족);
    return false;
}

// The gems are compared before the gold is paid, so too few gems end the step with the gold
// untouched.
bool payForStep(const BigInt& gold, const BigInt& gems) {
    return DataController.보석 >= gems && state::pay(DataController.gold, gold) &&
           state::pay(DataController.보석, gems);
}

}  // namespace growth
