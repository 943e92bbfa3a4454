/*
 * Buys one level of normal damage, and changes nothing if the payment fails.
 */
#include "growth/continuous_upgrade.hpp"

#include "growth/older_upgrades.hpp"
#include "state/conventions.hpp"

namespace growth {

void 기본데미지연속강화::강화버튼() {
    auto& data = DataController;
    if (!state::pay(data.gold, currentCost)) return;
    if (레벨업소리) 레벨업소리->play();
    data.데미지 += data.일반데미지level;
    data.일반데미지level += 1;
    // The value doubles and gains the new level: 100 becomes 206 on reaching level 6.
    data.일반데미지goldByUpgrade += BigInt(data.일반데미지goldByUpgrade) + data.일반데미지level;
    data.일반데미지currentCost = olderUpgradePrice(goldByUpgrade);
}

}  // namespace growth
