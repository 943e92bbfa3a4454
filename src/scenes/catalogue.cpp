/*
 * Builds the screen on which a hunting ground is chosen: a description sheet on top, one scrolling
 * grid of grounds per difficulty below it, and a dialog that explains the expected kills. Taps run
 * operations of the attached scripts. The tiles, tabs and previews are not told of a choice; their
 * refresh callbacks read it back from DataController or from the grid that is active. Scripts are
 * wired with references to finished objects, so the dialog comes before the description, and the
 * description before the tabs.
 */
#include "hunting/catalogue.hpp"

#include "bosses/experience_dungeon.hpp"
#include "combat/final_damage.hpp"
#include "hub/doors.hpp"
#include "hunting/difficulty_tabs.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/page.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;
using hunting::kDifficulties;
using hunting::사냥터설명;

// Also the divisor that splits the tabs into rows; addTabs makes two rows, so there is room for
// twelve difficulties.
constexpr int kTabsInARow = 6;
constexpr Rect kGroundName{274, 16, 406, 52};
constexpr Style kGroundNameStyle = style::heading.sized(36).left();

/// Previews stand in the frame, wherever they are made.
Template preview(Object& frame, ui::Sprite sprite) {
    // The template keeps a reference to the frame and must not outlive it. The scene and position
    // it is called with are ignored, since the picture's place comes from the frame.
    return [&frame, sprite = std::move(sprite)](Scene&, Vec3) -> Object& {
        Object& made = picture(frame, frame.area().inset(6), sprite);
        made.pivot = {0.5F, 0.93F};
        made.motion = motion::both(motion::popIn(), motion::breathe());
        return made;
    };
}

/// The catalogue neither pictures nor names an ultra ground; this does both.
void addUltraPreview(Object& frame) {
    // Made without a sprite; the refresh below fills it in.
    ui::Image& monster = picture(frame, frame.area().inset(6), {});
    monster.pivot = {0.5F, 0.93F};
    monster.motion = motion::breathe();
    // Has the same box and style as the catalogue's own name label in addDescription, so it has to
    // stay empty while no ultra ground is chosen, or the two texts would overprint.
    ui::Text& name = label(*frame.parent(), kGroundName, "", kGroundNameStyle);
    frame.refresh = [&monster, &name] {
        // Stage 0 means that no ultra ground is chosen. The clamp keeps the number passed to
        // art::monster between 1 and kMonsters, whatever is stored.
        const int stage = std::clamp(DataController.초극하드스테이지.get().toInt(), 0, hunting::kMonsters);
        monster.sprite = stage == 0 ? "" : art::monster(stage);
        name.text = stage == 0 ? "" : fmt::format("Stage {}", stage);
    };
}

// The caller's `closable` becomes the script's 닫기, so the dialog must exist by now. The script is
// returned because the ground tiles and several buttons run its operations.
사냥터설명& addDescription(Scene& scene, Object& closable) {
    Object& sheet = panel(scene.screen(), {12, 116, 696, 336});
    Object& frame = card(sheet, {16, 16, 240, 240}, plate::well);
    picture(frame, frame.area(), "effects/glow").alpha = 0.35F;
    addUltraPreview(frame);
    Object& verdict = card(sheet, {16, 264, 240, 56}, plate::well);
    ui::Text& unit = label(sheet, {274, 286, 406, 34}, "", style::note.left());
    // On an ultra ground the unit label is left as it was, and would mislead.
    unit.refresh = [&unit] { unit.alpha = DataController.초극하드스테이지 == 0 ? 1 : 0; };

    return scene.attach<사냥터설명>({
        .사냥터설명텍스트 = label(sheet, kGroundName, "", kGroundNameStyle),
        .stage설명 = label(sheet, {274, 74, 406, 206}, "", style::body.left()),
        .킬수표시 = label(verdict, verdict.area(), "", style::heading.outline()),
        .hp단위 = unit,
        .스테이지선택텍스트 = refusal("사냥터를 먼저 선택해주세요", "icons/map"),
        .로딩이미지 = loadingCover(scene),
        .닫기 = closable,
        .previews = {[&frame](int number) { return preview(frame, art::monster(number)); },
                     preview(frame, "monsters/experience")},
    });
}

// `number` counts from 1 and cells from 0, so number 8 is cell 7: the second tile of the second
// row of six.
void addGroundButton(Object& grid, int number, platform::Operation choose, std::function<bool()> isChosen) {
    Object& tile = card(grid, cell({0, 0, 104, 124}, number - 1, 6, 6));
    makePressable(tile);
    tile.onTap(std::move(choose));
    // Grounds beyond the last monster reuse its picture, while the caption keeps the real number.
    picture(tile, {8, 4, 88, 88}, art::monster(std::min(number, hunting::kMonsters)));
    label(tile, {4, 88, 96, 28}, std::to_string(number), style::small);
    Object& ring = card(tile, tile.area(), plate::chosen);
    // The refresh belongs to the tile rather than the ring, so that it does not hang on the ring
    // being active.
    tile.refresh = [&ring, isChosen = std::move(isChosen)] { ring.setActive(isChosen()); };
}

// The taps keep a reference to `tier`, which must therefore outlive the buttons; addTabs passes an
// entry of the kTiers table. The ground's id, in contrast, is worked out once here and stored in
// the callback.
void addFixedGrounds(Object& grid, 사냥터설명& catalogue, const hunting::Tier& tier) {
    for (int number = 1; number <= tier.grounds; ++number) {
        addGroundButton(grid, number,
                        {"사냥터설명." + tier.selectorName(number),
                         [&catalogue, &tier, number] { catalogue.사냥터(tier, number); }},
                        [id = tier.groundId(number)] { return DataController.스테이지3몬스터넘버스테이지 == id; });
    }
}

// Difficulties with a coefficient number their stages alike, so the stage alone does not tell
// which tab was used. The stored hit points do: with stage 3 chosen, tile 3 is ringed just where
// ultraHitPoints for this tab's coefficient equals the stored value.
void addUltraGrounds(Object& grid, 사냥터설명& catalogue, int coefficient) {
    for (int stage = 1; stage <= hunting::kMonsters; ++stage) {
        addGroundButton(grid, stage, OPERATION(catalogue, a초극하드스테이지, stage), [stage, coefficient] {
            return DataController.초극하드스테이지 == stage &&
                   DataController.초극하드일반몬스터hp저장 == hunting::ultraHitPoints(stage, coefficient);
        });
    }
}

// Makes a grid and a handle for each difficulty, then the script that gets them all. The handles
// are spread over two rows, of which the first is shown at the start.
hunting::사냥선택& addTabs(Scene& scene, 사냥터설명& catalogue, Object& estimate) {
    Object& sheet = panel(scene.screen(), {12, 560, 696, 580});
    const Objects rows{group(scene.screen()), group(scene.screen())};
    showOnly(rows, 0);
    std::vector<hunting::사냥선택::Tab> tabs;
    Objects locks;
    for (int tab = 0; const auto& [name, coefficient] : kDifficulties) {
        ui::ScrollList& grid = list(sheet, {14, 14, 670, 552});
        // A coefficient of 0 marks a difficulty with fixed grounds. Its tier is looked up by the
        // tab's own index, so kDifficulties and kTiers must list these in the same order.
        if (coefficient == 0) addFixedGrounds(grid.content(), catalogue, hunting::kTiers.at(tab));
        if (coefficient != 0) addUltraGrounds(grid.content(), catalogue, coefficient);
        // Tab 8 goes to row 8 / 6 = 1 and column 8 % 6 = 2.
        Object& row = rows.at(tab / kTabsInARow);
        Button& handle = button(row, cell({8, 458, 101, kTouch}, tab % kTabsInARow, kTabsInARow, 0), name);
        handle.caption->size = 22;
        // The outline follows the grid itself, so it stays right however the grid was switched on.
        handle.refresh = [&handle, &grid] { handle.plate->outlineColor = grid.active() ? color::gold : color::ink; };
        tabs.push_back({grid, handle});
        // Compares the index before raising it. The first entry of `locks` thus belongs to tab
        // kFirstLockedTab, not to tab 0.
        if (tab++ >= hunting::kFirstLockedTab) locks.emplace_back(lockCover(row, handle.box, name));
    }

    Button& more = button(scene.screen(), {616, 458, kTouch, kTouch}, ">", Look::gem);
    more.caption->size = 44;
    auto& script = scene.attach<hunting::사냥선택>({tabs, locks, estimate, rows, *more.caption});
    more.onTap(OPERATION(script, 메뉴열기));
    // A second pass is needed because the taps refer to the script, and the script takes the
    // finished tabs.
    for (int tab = 0; const auto& difficulty : kDifficulties) {
        tabs.at(tab).이미지.onTap(
            {fmt::format("사냥선택.{}버튼", difficulty.name), [&script, tab] { script.버튼(tab); }});
        ++tab;
    }
    return script;
}

void explainVerdicts(Object& body) {
    // The hit counts are plain text here: changing them does not change how a verdict is reached.
    const std::tuple<const char*, Color, const char*> verdicts[]{
        {"적합", color::done, "10번 안에 처치"},
        {"어려움", color::gold, "100번 안에 처치"},
        {"부적합", color::danger.mixed(color::text, 0.35F), "100번 넘게 공격해야 처치"}};
    for (int place = 0; const auto& [word, tone, meaning] : verdicts) {
        Object& row = card(body, cell({0, 0, 640, 76}, place++, 1));
        label(row, {24, 0, 150, 72}, word, style::heading.in(tone).left());
        label(row, {190, 0, 430, 72}, meaning, style::body.left());
    }
    label(body, {0, 256, 640, 84},
          fmt::format("지금의 더블어택 데미지로 계산한 예상입니다.\n극하드부터는 도끼 {}레벨에 열립니다.",
                      hunting::kUnlockingAxe),
          style::note);
}

void addMenuBar(Scene& scene) {
    Button& dungeon = cooldownButton(scene.screen(), {212, 1148, 124, 120});
    // Fades out when the dungeon is ready. The button's own caption is a separate label, handed to
    // the script below.
    Object& name = label(dungeon, {6, 8, 112, 28}, "경험치던전", style::note);
    name.refresh = [&name] { name.alpha = hub::experienceDungeonReady() ? 0 : 1; };
    auto& menu = scene.attach<bosses::경험치던전사냥터>({*dungeon.caption, dungeon});
    dungeon.onTap(OPERATION(menu, 경험치던전버튼));
    button(scene.screen(), {12, 1148, kTouch, 120}, "모드", Look::quiet, "icons/map")
        .onTap(OPERATION(menu, 사냥터버튼));
    button(scene.screen(), {112, 1148, kTouch, 120}, "보스", Look::quiet, "icons/boss_race")
        .onTap(OPERATION(menu, 보스버튼));
}

/// Leads to the experience dungeon too, but without its wait.
void addEventDoor(Scene& scene, 사냥터설명& catalogue) {
    Button& door = button(scene.screen(), {340, 1148, 120, 120}, "");
    picture(door, {8, 10, 36, 36}, "icons/experience_dungeon");
    label(door, {44, 12, 70, 32}, "이벤트", style::small.in(color::gold).outline());
    label(door, {8, 48, 104, 58}, "대기 없이\n던전 입장", style::small);
    door.onTap(OPERATION(catalogue, eventexp));
}

}  // namespace

void buildCatalogue(Scene& scene) {
    backdrop(scene, "backdrops/map");
    music(scene);
    header(scene, 12, "사냥터", "사냥터선택");
    // Made first because the description and the tabs both take its root.
    const Dialog estimate = dialog(scene, "처치 예상", 456);
    explainVerdicts(estimate.body);

    scene.attach<combat::데미지스크립트>();
    사냥터설명& catalogue = addDescription(scene, estimate.root);
    auto& tabs = addTabs(scene, catalogue, estimate.root);
    button(scene.screen(), {612, 12, kTouch, kTouch}, "예상", Look::quiet, "icons/info")
        .onTap(OPERATION(tabs, 처치예상열기));
    estimate.close.onTap(OPERATION(tabs, 처치예상닫기));
    // The dialog has two ways out run by different scripts: this button goes through the
    // catalogue, the dialog's own close through the tabs.
    button(estimate.body, {170, 352, 300, 104}, "확인", Look::main).onTap(OPERATION(catalogue, 닫기버튼));

    addMenuBar(scene);
    addEventDoor(scene, catalogue);
    button(scene.screen(), {468, 1148, 240, 120}, "입장하기", Look::main, "icons/hunt")
        .onTap(OPERATION(catalogue, a사냥터이동));
}

}  // namespace scenes
