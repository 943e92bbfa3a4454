/*
 * Builds the boss race's start sheet and the gauges of its fight, and returns them as one bundle.
 * `parts` holds what the race's script works with; the other fields are controls and texts for the
 * caller, since no tap is set here. The gauges hang under `fight` and the sheet under the screen,
 * so the two can be shown separately. Nothing is switched off here either: the check marks and
 * both start buttons are created active.
 */
#include "scenes/race/entry_sheet.hpp"

#include "bosses/race_monster.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "scenes/kit/effects.hpp"
#include "scenes/kit/monster_figure.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/time_bar.hpp"

namespace scenes {
namespace {

using namespace kit;

// The note on the sheet and the script's timeout both use this value, so the time promised is the
// time given.
constexpr int kFloorSeconds = 15;

std::function<Template(int)> raceMonsters() {
    using Monster = bosses::xinbossmonster;
    // The reward texts are made once and shared by the monsters of every model.
    const auto texts = std::make_shared<const Monster::Texts>(Monster::Texts{
        .골드보상캔버스 = goldText(0),
        .보석보상 = rewardText("icons/gem", color::gem, 1),
        .죽음이미지 = deathBurst(),
        .환생석획득 = floatingText(
            {.color = color::rebirth, .offset = {0, -1.8F, 0}, .seconds = 1.6F, .icon = "icons/rebirth_gem"}),
        .보스오브젝트획득캔버스 = bossObjectPopup(),
    });
    // There are two steps: a model number gives a template, and the template makes a monster at a
    // given spot. Both closures hold their own share of the texts, so a template works on after
    // the function that made it is gone.
    return [texts](int model) -> Template {
        return [texts, model](Scene& scene, Vec3 at) -> Object& {
            Object& made = monsterFigure(scene, at, art::monster(model), 370);
            made.attach<Monster>(texts);
            return made;
        };
    };
}

// The mark is placed from the right edge, so it fits controls of any width: on a button of 336 it
// spans 290 to 328, on a tile of 164 it spans 118 to 156.
Object& addCheckMark(Object& control) {
    Object& ring = card(control, control.area(), plate::chosen);
    picture(ring, {ring.box.w - 46, 8, 38, 38}, "icons/check").motion = motion::popIn();
    return ring;
}

// `row` picks the emblem as well as the floor, so it has to stay below four, the number of
// emblems.
ui::Image& addFloorTile(Object& sheet, int row) {
    // Pale, because the controller darkens it.
    constexpr ui::Plate kTile{Color::hex(0xB6A4FF), 20, 3, color::ink, 4};
    constexpr const char* kEmblems[]{"icons/flag", "icons/boss_kill", "icons/boss_race", "icons/crown"};
    ui::Image& tile = card(sheet, cell({20, 118, 164, 156}, row, 4), kTile);
    tile.color = Color::grey(0.5F);
    makePressable(tile);
    picture(tile, {38, 14, 88, 88}, kEmblems[row]);
    label(tile, {6, 104, 152, 42}, fmt::format("{}층", bosses::kStartFloors.at(row).floor), style::body.sized(30));
    return tile;
}

// Both start buttons take the same place, so only one should show at a time. The line above is
// placed relative to the button: 364 - 344 and 444 - 56 put it at (20, 388) on the sheet, where
// its 680 units run nearly the full width.
Object& addStartButton(Object& sheet, std::string caption, std::string hint) {
    Button& start = button(sheet, {364, 444, 336, 124}, std::move(caption), Look::main, "icons/hunt");
    start.caption->size = 34;
    // It belongs to the button, so that the two come and go together.
    ui::Text& line = label(start, {-344, -56, 680, 44}, "", style::note);
    // The hint is moved into the closure because it is needed at each refresh, long after the
    // call. It shows only when 보스레이스자동 is not 0; until then the line asks for a floor.
    line.refresh = [&line, hint = std::move(hint)] {
        line.text = DataController.보스레이스자동 == 0 ? "새로 시작하려면 먼저 층을 선택해주세요" : hint;
    };
    return start;
}

ui::Text& addPrice(Object& sheet) {
    Object& well = card(sheet, {20, 444, 336, 124}, plate::well);
    picture(well, {14, 26, 72, 72}, "icons/ticket");
    return label(well, {92, 12, 234, 100}, "", style::body.sized(28).in(color::ticket));
}

}  // namespace

EntrySheet entrySheet(Object& fight, Object& hero) {
    Object& gauges = fight.add(kBattleGauges);
    ui::Text& hitPoints = hitPointBar(gauges, {0, 2, 696, 46}, [] {
        return DataController.보스몬스터hp.get().shareOf(bosses::raceMonsterFullHitPoints());
    });
    const TimeBar time = timeBar(gauges);

    Object& root = group(fight.scene().screen());
    Object& sheet = panel(root, {0, 696, 720, 620});
    label(sheet, {124, 16, 472, 50}, "시작할 층을 고르세요", style::heading.sized(34));
    label(sheet, {124, 66, 472, 36}, fmt::format("한 층에 {}초! 오를수록 보상이 커져요", kFloorSeconds), style::note);
    std::vector<std::reference_wrapper<ui::Image>> floors;
    Objects checks;
    for (int row = 0; row < std::ssize(bosses::kOfferedFloors); ++row) {
        // The tile is made and stored first, then its check mark is built on top of it. The two
        // lists grow in step, so a row has the same index in both.
        checks.emplace_back(addCheckMark(floors.emplace_back(addFloorTile(sheet, row))));
    }
    // Both mode buttons are made before the bundle, because their check marks are added to them
    // inside it.
    Button& single = button(sheet, {20, 286, 336, kTouch}, "일회입장", Look::quiet, "icons/play");
    Button& continuous = button(sheet, {364, 286, 336, kTouch}, "연속입장", Look::quiet, "icons/repeat");

    // The initialisers run in the order written, so the price, the start buttons, the check marks
    // and the close button are created in that order while the bundle is filled.
    return {
        .parts = {.보스판넬 = root,
                  .주인공 = hero,
                  .보스몬스터관련 = fight,
                  .층수선택텍스트 = addPrice(sheet),
                  .체크스테이지 = checks,
                  .일회입장시작버튼 = addStartButton(sheet, "일회 도전", "시간이 다 되면 레이스가 끝나요"),
                  .연속입장시작버튼 = addStartButton(sheet, "연속 도전", "시간이 다 되면 티켓을 내고 다시 시작해요"),
                  .체크일회 = addCheckMark(single),
                  .체크연속 = addCheckMark(continuous),
                  .보스타임아웃 = kFloorSeconds,
                  .보스타임아웃HPbar = time.slider,
                  .티켓부족 = refusal("보스 티켓이 부족합니다", "icons/ticket"),
                  .monster = raceMonsters()},
        .sheet = sheet,
        .floors = floors,
        .single = single,
        .continuous = continuous,
        .close = button(sheet, {604, 14, kTouch, kTouch}, "", Look::quiet, "icons/close"),
        .hitPoints = hitPoints,
        .timeLeft = time.text,
    };
}

}  // namespace scenes
