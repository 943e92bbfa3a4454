#pragma once

#include "scenes/kit/page.hpp"

/// The parts of the raising mini-game's screen.
namespace scenes::raising {

/// The row of care buttons, which the greeting's answers cover while it lasts.
inline constexpr Rect kActionRow{0, 1084, 720, 196};
/// Where the hero's words stand.
inline constexpr Rect kSpeech{100, 500, 520, 116};

/// The hero on its rug. At first only `hungry` shows.
struct Figures {
    Object& alive;  ///< holds the others, and whatever else goes when the hero dies
    Object &hungry, &talking;
    Object& settled;  ///< holds the next two
    Object &idle, &working;
};
Figures addFigures(Scene& scene);
/// The fainted hero and the way to a new start, hidden.
Object& addDeath(Scene& scene);

struct Hunger {
    ui::Slider& bar;
    ui::Text& line;
};
Hunger addHunger(Scene& scene);
void addClock(Scene& scene);
/// Returns the description; its parent is the card.
ui::Text& addQuest(Scene& scene);
/// A hidden sign beside the hero; its words are returned.
ui::Text& addNeed(Object& parent, float x, ui::Sprite icon, std::string words);

/// The hidden panel that tells of too little gold.
struct Shortage {
    Object& root;
    ui::Text& text;
};

/// What the end of the greeting reveals.
struct Unlocked {
    Object &quest, &sideButtons;
};

void addGreeting(Scene& scene, const Figures& figures, const Unlocked& unlocked);
void addGaugeShop(const kit::Dialog& shop);
void addFittingRoom(const kit::Dialog& room, const Shortage& shortage);

}  // namespace scenes::raising
