#pragma once

#include "combat/master_attack.hpp"
#include "hunting/hunting_panel.hpp"
#include "scenes/kit/hero_figure.hpp"
#include "scenes/kit/page.hpp"

namespace kit {

// How a battle shares out the screen, from the top: currencies, header, the scene's own gauges, the fight, reward
// texts, the scene's own controls, and the bottom row with the auto-hunt button in its middle.
inline constexpr Rect kBattleGauges{12, 228, 696, 110};
inline constexpr Rect kBattleControls{12, 910, 696, 196};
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
};

struct BattleOptions {
    std::string music = "sounds/music_field";
    bool hiddenDungeon = false;  ///< hits are resolved by that dungeon's rules
};

/// The hero, hit resolution, pools, relic, experience track, auto-hunt and exits. Add the scene's controller after it.
Battle battle(Scene& scene, const BattleOptions& options = {});

/// Raises the auto-hunt speed to its floor, and writes the speed into `line` if there is one. Add it before the kit.
void speedFloor(Scene& scene, ui::Text* line = nullptr);

/// A red bar for a monster's hit points; the text on it is returned.
ui::Text& hitPointBar(Object& parent, Rect box, std::function<float()> share);

}  // namespace kit
