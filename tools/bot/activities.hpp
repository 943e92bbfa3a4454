#pragma once

#include "bot/bot.hpp"

/// What the bot can do. Each activity finds its own way there from wherever the last one ended. They read the saved
/// game as a player reads the screen, and change it only by taps.
namespace bot {

// village.cpp
void collectGifts(Bot& bot);
/// Spends half of the gold.
void buyGems(Bot& bot);
/// Buys what is missing from that many boss tickets, as far as the gold goes.
void stockTickets(Bot& bot, int wanted);
/// Changes the kills counted in the race into rebirth gems.
void cashRaceKills(Bot& bot);
void buyPets(Bot& bot);
enum class Pet { damage = 7, gold = 8, experience = 10 };  ///< places in the pet table
/// Does nothing if the pet is not owned yet.
void choosePet(Bot& bot, Pet pet);
void improveRelic(Bot& bot);
void beReborn(Bot& bot);

// forge.cpp
/// Whether the first and the second tier have nothing more to sell.
bool lowerTiersFull();
/// Whether a hit with the attack advert on empties a whole bar of the final boss.
bool readyForFinalBoss();
bool huntsAtTopSpeed();
void buyUpgrades(Bot& bot);

// hunt.cpp
/// The average hit while the attack advert runs.
BigInt expectedHit();
/// Waits for the message that ends an advert, and taps it away.
void dismissAdvertMessage(Bot& bot);
/// Lets the auto-hunt fight, and watches each advert again as its buff ends.
void fightUntil(Bot& bot, const Condition& done);
enum class Prey { gold, experience };
/// Hunts where a hit earns most.
void hunt(Bot& bot, Prey prey, double seconds);
/// Does nothing while the dungeon cools down.
void visitExperienceDungeon(Bot& bot);

// bosses.cpp
void raceForRebirthGems(Bot& bot, int wanted);
/// Pays the fee, wins the fight and opens the chest, which may or may not hold the title.
void beatFinalBoss(Bot& bot);
void clearHiddenStage(Bot& bot);

}  // namespace bot
