/*
 * Registers the game's scenes with the engine under their names and opens the title. Each name is
 * paired with the function that fills the scene, and the engine gets a callback that runs it.
 */
#include "scenes/game.hpp"

#include "scenes/scenes.hpp"
#include "side/developer_tools.hpp"

namespace scenes {
namespace {

// The name is the key by which a scene is opened, so it has to match what callers of `openScene`
// pass.
struct Entry {
    const char* name;
    void (*build)(Scene&);
};

// clang-format off
constexpr Entry kScenes[]{
    {"0", buildTitle},
    {"2", buildDeveloperPanels},
    {"시험장", buildProvingGround},
    {"main", buildHub},
    {"사냥터선택", buildModeMenu},
    {"키우기", buildRaising},
    {"코스튬2", buildDressRoom},
    {"펫", buildPets},
    {"사냥터판넬", buildCatalogue},
    {"사냥터", buildHuntingGround},
    {"1", buildField},
    {"BOSS", buildRace},
    {"경험치던전", buildExperienceDungeon},
    {"원킬존", buildOneKillZone},
    {"강화", buildUpgrades},
    {"BOSS2", buildFinalBoss},
    {"마스터던전", buildMasterHall},
    {"BOSS3", buildHiddenDungeon},
    {"hiddenshop", buildHiddenShop},
    {"장비", buildEquipment},
    {"유물", buildRelic},
    {"환생", buildRebirth},
};
// clang-format on

}  // namespace

void startGame(platform::Engine& engine) {
    engine.soundIsOn = [] { return DataController.사운드여부 == 1; };
    for (const Entry& entry : kScenes) {
        // The reference to the entry stays valid because the table is static. The screenshot tool
        // is added after the scene's own objects, and in developer mode alone.
        engine.addScene(entry.name, [&entry](Scene& scene) {
            entry.build(scene);
            if (scene.engine().developer) scene.attach<side::Screenshot>();
        });
    }
    engine.openScene("0");
}

}  // namespace scenes
