/*
 * Builds the boss race screen: the arena with its hero, the entry panel, the group that shows
 * during the fight, and the controller that drives them. `buildRace` makes the objects first,
 * because the controller is handed them when it is attached, and ties the buttons to its
 * operations last. Whether a race is on is read from `DataController` through `racing`; the
 * line-up and the result banner look at it in their own refresh and so need no call from the
 * controller.
 */
#include "bosses/race.hpp"

#include "bosses/race_monster.hpp"
#include "platform/engine.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/race/entry_sheet.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;

// Rows 0 and 1 of the entry panel stay without a lock; the rows from here on get one.
constexpr int kFirstAxeRow = 2;

bool racing() {
    return DataController.보스진입여부 == 1;
}

/// Some of the race's monsters, waiting in the arena behind the entry panel.
void addLineUp(Object& panel) {
    Object& lineUp = panel.add();
    // Model, feet and size. The box is worked back from the feet: model 87 at {130, 660} with size
    // 230 starts at x 15, y 443.8. The pivot at 0.94 of the height is then the feet again, so the
    // figure moves about the point it stands on.
    const std::tuple<int, Vec2, float> figures[]{{87, {130, 660}, 230}, {99, {590, 660}, 230}, {108, {360, 684}, 350}};
    for (const auto& [model, feet, size] : figures) {
        Object& figure = picture(lineUp, {feet.x - size / 2, feet.y - size * 0.94F, size, size}, art::monster(model));
        figure.pivot = {0.5F, 0.94F};
        // The x of the feet varies the argument, about 1.42, 2.18 and 1.8, so the three do not
        // breathe in step.
        figure.motion = motion::breathe(1.2F + feet.x / 600);
    }
    // The hero's companions make way for them.
    Scene& scene = panel.scene();
    // The refresh hangs on an object of its own, not on the line-up that it switches off. `shown`
    // is asked after `setActive`, so the stage comes back in the same refresh in which the line-up
    // goes.
    scene.screen().add().refresh = [&lineUp, &stage = scene.stage()] {
        lineUp.setActive(!racing());
        stage.alpha = lineUp.shown() ? 0 : 1;
    };
}

void addResultBanner(Object& panel) {
    Object& banner = card(panel, {40, 236, 640, 96}, {color::ink, 32, 5, color::gold});
    banner.motion = motion::popIn();
    banner.refresh = [&banner] { banner.alpha = racing() ? 0 : 1; };  // the gauges stand in its place
    picture(banner, {20, 14, 68, 68}, "icons/boss_kill");
    label(banner, {100, 10, 520, 34}, fmt::format("레이스 기록 ({}층부터 집계)", bosses::kFirstCountedFloor),
          style::note);
    label(banner, {100, 44, 520, 42}, fmt::format("보스 {}마리 처치", number::n0(DataController.신보스처치수)),
          style::heading);
    banner.attach<bosses::보스레이스결과>();
}

// The cover takes the floor's own box, so the floor's words are repeated on it. They are copied
// once, here, and the floor must already have its text because the pointer is used directly.
Object& addLockedFloor(Object& floor) {
    Object& cover = lockCover(*floor.parent(), floor.box, "도끼 필요");
    label(cover, {6, 116, 152, 34}, floor.element<ui::Text>()->text, style::body);
    return cover;
}

}  // namespace

void buildRace(Scene& scene) {
    backdrop(scene, "backdrops/boss");
    const Battle kit = battle(scene, {.music = "sounds/music_boss", .title = "<보스레이스>"});
    Button& open = button(scene.screen(), {604, kBattleBottomRow.y, 104, kBattleBottomRow.h}, "층 선택", Look::quiet,
                          "icons/flag");

    Object& fight = group(scene.screen());
    fight.hide();
    Object& status = card(fight, {12, 922, 584, 104}, plate::panel);
    picture(status, {16, 14, 76, 76}, "icons/boss_race");
    Button& stop = button(fight, {604, 922, 104, 104}, "연속정지", Look::quiet, "icons/stop");
    stop.refresh = [&stop] {
        stop.color = stop.icon->color = Color::grey(DataController.보스레이스자동 >= 1 ? 1 : 0.55F);
    };
    Button& rewards =
        button(fight, {498, kBattleBottomRow.y, 100, kBattleBottomRow.h}, "보상", Look::quiet, "icons/gift");
    Object& description = card(simpleDialog(scene, rewards, "층 보상", 300).body, {0, 0, 640, 300}, plate::well);

    const EntrySheet entry = entrySheet(fight, kit.hero.root);
    addLineUp(entry.parts.보스판넬);
    addResultBanner(entry.parts.보스판넬);
    // `axeFloors` and `locks` run in step: index 0 of both is row 2 of the entry panel. Leaving a
    // floor out of just one list would pair the later floors with the wrong locks.
    const Objects axeFloors(entry.floors.begin() + kFirstAxeRow, entry.floors.end());
    Objects locks;
    for (Object& floor : axeFloors) locks.emplace_back(addLockedFloor(floor));

    auto& race = scene.attach<bosses::BOSS몬스터출현>({
        .master = kit.master,
        .entry = entry.parts,
        .층이미지 = entry.floors,
        .층버튼 = axeFloors,
        .층자물쇠버튼 = locks,
        .일회이미지 = entry.single,
        .연속이미지 = entry.continuous,
        .보스스테이지 = label(status, {104, 14, 260, 76}, "", style::title.in(color::gold).left()),
        .bosshp = entry.hitPoints,
        .보스설명텍스트 = label(description, description.area().inset(20), "", style::body.sized(28).left()),
        .자동정지텍스트 = label(status, {372, 14, 192, 76}, "", style::body.right()),
        .보스타임아웃텍스트 = entry.timeLeft,
    });
    entry.bind(race);
    open.onTap(OPERATION(race, 보스판넬열기));
    stop.onTap(OPERATION(race, 보스레이스자동정지));
    if (scene.engine().developer)
        button(entry.sheet, {20, 14, kTouch, kTouch}, "시험", Look::danger, "icons/developer")
            .onTap(OPERATION(race, 테스트));
}

}  // namespace scenes
