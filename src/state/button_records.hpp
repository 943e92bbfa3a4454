#pragma once

#include <string>

namespace state {

/// The counters that an upgrade button keeps under keys made of its name.
struct UpgradeRecord {
    std::string upgradeName;
    int startGoldByUpgrade = 1;
    int level = 1;
    int goldByUpgrade = 0;
};

/// The older upgrade buttons keep their price as well.
struct PricedUpgradeRecord : UpgradeRecord {
    int startCurrentCost = 1;
    int currentCost = 0;
};

/// The counters of an idle item.
struct ItemRecord {
    std::string itemName;
    int startCurrentCost = 1;
    int level = 0;
    int currentCost = 0;
    int goldPerSec = 0;
    bool isPurchased = false;
};

}  // namespace state
