/*
 * Assembles the older field's screen. It sets up scenery and music, then separate groups for
 * monsters, the ground, bosses and the time between bosses, and shares them through an Arena.
 * Stage monsters come first, then the bosses that need them, then survival, which needs the boss
 * controller to return to the field. The sheets are all created before they are filled, because
 * some link to others. From then on, the scenery's refresh decides which backdrop and buttons
 * show.
 */
#include "scenes/field/field.hpp"

#include "hunting/stages.hpp"
#include "platform/engine.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "scenes/kit/effects.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace field;

/// Says what was paid, under the monster; the rule that pays removes it.
Template goldPopup() {
    // The lane is held by shared pointer, so copies of this template still admit their popups to
    // one and the same lane.
    return [lane = std::make_shared<Lane>()](Scene& scene, Vec3 at) -> Object& {
        Object& made = worldObject(scene, at);
        label(made, Rect::around({70, 210}, 300, 48), "", style::heading.sized(34).outline()).motion =
            motion::popIn(0.12F);
        lane->admit(made);
        return made;
    };
}

Template deathImage() {
    // The burst template is made once and kept; each death plays the sound and then calls it.
    return [burst = deathBurst()](Scene& scene, Vec3 at) -> Object& {
        scene.engine().playEffect("sounds/kill");
        return burst(scene, at);
    };
}

hunting::OlderHit olderHit(Scene& scene) {
    const auto numbers = hitTemplates();
    return {numbers.데미지텍스트, numbers.크리티컬데미지, numbers.더블어택데미지, sound(scene, "sounds/critical"),
            sound(scene, "sounds/double")};
}

}  // namespace

void buildField(Scene& scene) {
    ui::Image& scenery = backdrop(scene, {});
    Object& groundScenery = backdrop(scene, art::field(12));
    Object& bossMusic = music(scene, "sounds/music_boss");
    setActive({groundScenery, bossMusic}, false);

    const Battle kit = battle(scene, {.briefPotions = true, .relic = false});
    kit.title.parent()->hide();  // the experience track stands still here: swords advance by their countdowns
    addSwordCard(kit.header);

    Object& screen = scene.screen();
    Object& monsterBars = group(screen);
    Object& groundBars = group(screen);
    Object& bossBars = group(screen);
    Object& betweenBosses = group(screen);
    // The ground and boss groups start hidden, leaving the monster bars and the summon buttons in
    // view.
    setActive({groundBars, bossBars}, false);
    const Arena arena{
        .scene = scene,
        .view = {scene.stage().add(), monsterBars, groundScenery, groundBars, kit.music, bossMusic},
        .hit = olderHit(scene),
        .goldPopup = goldPopup(),
        .deathImage = deathImage(),
        .bossButtons = group(betweenBosses),
    };
    const Objects monsters = addStageMonsters(arena);
    auto& summoner = addStageBosses(arena, monsters, bossBars);
    // The callback holds the boss controller, so the bosses must be added before survival.
    Object& survival = addSurvival(arena, [&summoner] { summoner.보스숨기기버튼(); });
    // This runs long after the function has returned. It may capture only names that refer to
    // scene objects, as these four do; a local such as arena or kit would be gone by then.
    scenery.refresh = [&] {
        const bool bossIsUp = bossBars.active() || survival.active();
        const int stage = hunting::currentStage().value_or(1);
        // Stages past the last picture start over: with last as the number of pictures, stage 1
        // gives picture 1 and stage last + 1 gives 1 again. Taking 1 off first keeps the result
        // from being 0. Without a current stage, stage 1 is used.
        scenery.sprite = bossIsUp ? "backdrops/boss" : art::field((stage - 1) % art::field.last + 1);
        betweenBosses.setActive(!bossIsUp);
    };

    const Sheets sheets{
        .stages = sheet(scene, "스테이지", "icons/field"),
        .swords = sheet(scene, "칼 목록", "icons/equipment"),
        .upgrades = sheet(scene, "수련", "icons/upgrade"),
        .idleItems = sheet(scene, "재산", "icons/money"),
        .bossObjects = sheet(scene, "보스 오브젝트", art::bossObject(16)),
        .info = sheet(scene, "내 정보", "icons/stats"),
    };
    Object& hero = kit.hero.root;
    fillStages(sheets.stages, arena, hero);
    // fillInfo runs first, as an argument, because the sword sheet needs the level label that it
    // returns.
    fillSwords(sheets.swords, fillInfo(sheets, hero));
    fillUpgrades(sheets.upgrades);
    fillIdleItems(sheets.idleItems);
    fillBossObjects(sheets.bossObjects);
    addMenu(betweenBosses, sheets, hero);
    if (scene.engine().developer) addDeveloperPanel(scene, monsters);
}

}  // namespace scenes
