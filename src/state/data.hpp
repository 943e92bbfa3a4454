#pragma once

#include "state/button_records.hpp"
#include "state/properties/bosses.hpp"
#include "state/properties/buffs.hpp"
#include "state/properties/combat_stats.hpp"
#include "state/properties/costumes.hpp"
#include "state/properties/currencies.hpp"
#include "state/properties/hidden_dungeon.hpp"
#include "state/properties/hunting.hpp"
#include "state/properties/pets.hpp"
#include "state/properties/raising.hpp"
#include "state/properties/relic.hpp"
#include "state/properties/rewards.hpp"
#include "state/properties/weapons.hpp"

namespace platform {
class Scene;
}

namespace state {

/// Most of the saved game, and the keys of the upgrade buttons.
struct MainData : Currencies, CombatStats, Weapons, Buffs, Hunting, Bosses, Pets, Rewards, Raising {
    static void LoadUpgradeButton(UpgradeRecord& button);
    static void SaveUpgradeButton(const UpgradeRecord& button);
    /// For 기본데미지업그레이드, 치명타데미지업그레이드 and 치명타확률업그레이드 alike.
    static void Load업그레이드(PricedUpgradeRecord& button);
    static void Save업그레이드(const PricedUpgradeRecord& button);
    static void LoadItemButton(ItemRecord& item);
    static void SaveItemButton(const ItemRecord& item);

    /// The scripts of the scene's shown objects that are idle items.
    static std::vector<ItemRecord*> itemButtons(const platform::Scene& scene);
    static int GetGoldPerSec(const platform::Scene& scene);
};

// The five singletons. They hold nothing themselves: every property lives in the store.
extern MainData DataController;
extern Relic data2;
extern Accessories data코스튬script;
extern HiddenDungeon data히든던전;
extern Skins Datacostume;

}  // namespace state
