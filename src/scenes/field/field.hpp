#pragma once

#include "bosses/stage_boss.hpp"
#include "scenes/kit/battle.hpp"

/// The parts of the older field's screen.
namespace scenes::field {

using namespace kit;

/// The tint of a button whose price is out of reach.
inline constexpr Color kDimmed = kit::color::unaffordable;
inline constexpr Rect kFoeBar{12, 230, 696, 46};
/// Beside the name plate.
inline constexpr Rect kTimeBar{272, 290, 436, 40};
/// In the place of the menu during a boss fight.
inline constexpr Rect kLeaveButton{230, 918, 260, 104};

/// What the three kinds of fight share.
struct Arena {
    Scene& scene;
    hunting::FieldView view;
    hunting::OlderHit hit;
    Template goldPopup, deathImage;
    Object& bossButtons;  ///< the summon and survival buttons
};

/// A panel of the bottom menu. It lies over the fight and leaves the currencies and the menu in view.
struct Sheet {
    Object& root;  ///< starts hidden
    Object& head;  ///< free from x = 300 to 584
    Object& body;
    Button& close;
};
inline constexpr Rect kSheetBody{14, 112, 668, 656};

struct Sheets {
    Sheet stages, swords, upgrades, idleItems, bossObjects, info;
};

// pieces.cpp
Sheet sheet(Scene& scene, std::string title, ui::Sprite icon);
/// A control's operation, followed by something more.
platform::Operation andThen(platform::Operation operation, std::function<void()> more);
/// Dims a button for as long as `affordable` says no.
void dimUnless(Button& button, std::function<bool()> affordable);
/// The hit-point bar at the top of the fight; it shows the share of whichever foe is up.
ui::Text& foeBar(Object& parent, std::function<const hunting::OlderFoe*()> foe);
/// The name plate under that bar.
ui::Text& namePlate(Object& parent, ui::Sprite icon);
/// A hidden, oversized monster in a red glow.
Object& bossFigure(Object& parent, ui::Sprite sprite);
/// One line of a reward panel.
ui::Text& rewardLine(Object& parent, float top, ui::Sprite icon, Color tone);

// stage_monsters.cpp
Objects addStageMonsters(const Arena& arena);

// stage_boss.cpp
/// The summon controller is returned.
bosses::보스버튼나오기숨기기& addStageBosses(const Arena& arena, const Objects& monsters, Object& bars);

// survival.cpp
/// The group that is shown during a run is returned.
Object& addSurvival(const Arena& arena, const std::function<void()>& backToField);

// One file a panel.
void fillStages(const Sheet& sheet, const Arena& arena, Object& hero);
void fillSwords(const Sheet& sheet, ui::Text& secondLevelLabel);
void fillUpgrades(const Sheet& sheet);
void fillIdleItems(const Sheet& sheet);
void fillBossObjects(const Sheet& sheet);
/// The label of the sword's level is returned.
ui::Text& fillInfo(const Sheets& sheets, Object& hero);
/// The card of the sword in hand, in the middle of the header.
void addSwordCard(Object& header);

// menu.cpp
void addMenu(Object& parent, const Sheets& sheets, Object& hero);

// developer.cpp
void addDeveloperPanel(Scene& scene, const Objects& monsters);

}  // namespace scenes::field
