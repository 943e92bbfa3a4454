/*
 * Buys a level with gold: damage rises by the level held before the purchase, and the next price
 * follows from a cost base that grows with it.
 */
#include "growth/older_upgrades.hpp"

#include "state/conventions.hpp"

namespace growth {

int olderUpgradePrice(int costBase) {
    return (BigInt(costBase) * costBase * 4).toInt();
}

void OlderUpgrade::onStart() {
    DataController.Load업그레이드(*this);
    UpdateUI();
}

void OlderUpgrade::일반데미지() {
    if (!state::pay(DataController.gold, currentCost)) return;
    DataController.데미지 += level;
    // Uses the old level, so it must precede the increment: base 1 at level 1 becomes 3, and the
    // price 3 * 3 * 4 = 36.
    goldByUpgrade = (BigInt(goldByUpgrade) * 2 + level).toInt();
    level = (BigInt(level) + 1).toInt();
    currentCost = olderUpgradePrice(goldByUpgrade);
    UpdateUI();
    DataController.Save업그레이드(*this);
}

void OlderUpgrade::UpdateUI() const {
    const BigInt damage = DataController.데미지;
    w_.제목.text = "공격력 LV." + number::grouped(level);
    w_.upgradeDisplayer.text = fmt::format("\n공격력증가\n{}->{}", damage, damage + level);
    w_.비용.text = number::grouped(currentCost);
}

}  // namespace growth
