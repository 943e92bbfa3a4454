#pragma once

#include "state/prelude.hpp"

/// One builder for each scene. Scripts start in the order in which a builder attaches them.
namespace scenes {

void buildTitle(Scene& scene);
void buildDeveloperPanels(Scene& scene);
void buildProvingGround(Scene& scene);
void buildHub(Scene& scene);
void buildModeMenu(Scene& scene);
void buildRaising(Scene& scene);
void buildDressRoom(Scene& scene);
void buildPets(Scene& scene);
void buildCatalogue(Scene& scene);
void buildHuntingGround(Scene& scene);
void buildField(Scene& scene);
void buildRace(Scene& scene);
void buildExperienceDungeon(Scene& scene);
void buildOneKillZone(Scene& scene);
void buildUpgrades(Scene& scene);
void buildFinalBoss(Scene& scene);
void buildMasterHall(Scene& scene);
void buildHiddenDungeon(Scene& scene);
void buildHiddenShop(Scene& scene);
void buildEquipment(Scene& scene);
void buildRelic(Scene& scene);
void buildRebirth(Scene& scene);

}  // namespace scenes
