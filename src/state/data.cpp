/*
 * Defines the global saved-data objects and moves the counters of buttons and items between their
 * records and the store. Keys are the record's name plus a fixed suffix, so the name must be set
 * before a load, and a changed name reads other keys. Each load function has a save function that
 * must use the same suffixes.
 */
#include "state/data.hpp"

#include "platform/script.hpp"

namespace state {

using platform::store;

MainData DataController;
Relic data2;
Accessories data코스튬script;
HiddenDungeon data히든던전;
Skins Datacostume;

void MainData::LoadUpgradeButton(UpgradeRecord& button) {
    button.level = store().getInt(button.upgradeName + "_level", 1);
    // The starting value applies until a first save; from then on the stored one wins.
    button.goldByUpgrade = store().getInt(button.upgradeName + "_goldByUpgrade", button.startGoldByUpgrade);
}

void MainData::SaveUpgradeButton(const UpgradeRecord& button) {
    store().setInt(button.upgradeName + "_level", button.level);
    store().setInt(button.upgradeName + "_goldByUpgrade", button.goldByUpgrade);
}

// Load기본데미지업그레이드, Load치명타데미지업그레이드 and Load치명타확률업그레이드 are this one.
void MainData::Load업그레이드(PricedUpgradeRecord& button) {
    LoadUpgradeButton(button);
    button.currentCost = store().getInt(button.upgradeName + "_cost", button.startCurrentCost);
}

// Save기본데미지업그레이드, Save치명타데미지업그레이드 and Save치명타확률업그레이드 are this one.
void MainData::Save업그레이드(const PricedUpgradeRecord& button) {
    SaveUpgradeButton(button);
    store().setInt(button.upgradeName + "_cost", button.currentCost);
}

// Items and upgrades share the suffixes _level and _cost, so an item must not bear an upgrade's
// name.
void MainData::LoadItemButton(ItemRecord& item) {
    item.level = store().getInt(item.itemName + "_level");
    item.currentCost = store().getInt(item.itemName + "_cost", item.startCurrentCost);
    item.goldPerSec = store().getInt(item.itemName + "_goldPerSec");
    item.isPurchased = store().getInt(item.itemName + "_isPurchased") == 1;
}

void MainData::SaveItemButton(const ItemRecord& item) {
    store().setInt(item.itemName + "_level", item.level);
    store().setInt(item.itemName + "_cost", item.currentCost);
    store().setInt(item.itemName + "_goldPerSec", item.goldPerSec);
    store().setInt(item.itemName + "_isPurchased", item.isPurchased ? 1 : 0);
}

std::vector<ItemRecord*> MainData::itemButtons(const platform::Scene& scene) {
    return scene.findAll<ItemRecord>();
}

int MainData::GetGoldPerSec(const platform::Scene& scene) {
    BigInt sum;
    // An item's income counts whether or not isPurchased is set. Summing in a BigInt keeps the
    // running total from overflowing an int.
    for (const ItemRecord* item : itemButtons(scene)) sum += item->goldPerSec;
    return sum.toInt();
}

}  // namespace state
