#pragma once

#include "combat/master_attack.hpp"
#include "hub/advert_manager.hpp"
#include "hunting/hunting_panel.hpp"
#include "scenes/kit/hero_figure.hpp"
#include "scenes/kit/page.hpp"

namespace kit {

// How a battle shares out the screen, from the top: currencies, header, the scene's own gauges, the fight, reward
// texts, the scene's own controls, the running buffs, and the bottom row: potions and adverts on its left, auto-hunt in
// its middle, and from x = 498 the scene's own buttons.
inline constexpr Rect kBattleGauges{12, 228, 696, 110};
inline constexpr Rect kBattleControls{12, 910, 696, 120};
inline constexpr Rect kBattleBuffs{12, 1038, 696, 72};
inline constexpr Rect kBattleBottomRow{12, 1160, 696, 108};

/// What the battle kit has put into a scene.
struct Battle {
    HeroFigure hero;
    combat::MasterAttack::Display master;  ///< for the scene's controller
    Object& music;
    Object& currencies;
    Object& header;
    Object& exits;    ///< the header's two buttons
    ui::Text& title;  ///< the hunting panel writes the ground's tier here
    hub::사냥터광고& adverts;
    Object& advertOffers;  ///< the panel that `advertButton` opens
    Object &potionButton, &advertButton;
};

struct BattleOptions {
    std::string music = "sounds/music_field";
    bool briefPotions = false;   ///< `item` in place of `사냥터아이템`
    bool hiddenDungeon = false;  ///< hits are resolved by that dungeon's rules
    bool towering = false;       ///< the monster's face is where damage numbers usually rise
    std::string title{};         ///< in the header, in place of the ground's tier
    std::string goal{};          ///< in the header, in place of the kills to the next level, where none count
    bool relic = true;           ///< false leaves its bar out, where no meteor is cast
};

/// The hero, hit resolution, pools, relic, experience track, potions, adverts, auto-hunt and exits.
/// Add the scene's controller after it.
Battle battle(Scene& scene, const BattleOptions& options = {});

/// Raises the auto-hunt speed to its floor, and writes the speed into `line` if there is one. Add it before the kit.
void speedFloor(Scene& scene, ui::Text* line = nullptr);

/// A light frame at the left end of a header's card, and in it the picture for a weapon, which is returned.
/// Whichever way a script turns the picture, it shows on the diagonal.
ui::Image& weaponEmblem(Object& card, ui::Sprite sprite = {});

/// A red bar for a monster's hit points; the text on it is returned.
ui::Text& hitPointBar(Object& parent, Rect box, std::function<float()> share);

}  // namespace kit
