/*
 * Puts together the hidden dungeon: a battle, a guardian made of layered pictures, its gauges and
 * a drawer of stage tiles. The stage script holds references to the guardian's layers and the art
 * functions for them, so a tap on a tile reaches the figure through that script. Title, tiles and
 * hit point bar are not told about changes; they read the chosen stage and the dungeon data
 * whenever they refresh. The guardian and the gauges have to exist before the scripts are
 * attached, because the scripts keep references to them.
 */
#include "bosses/hidden_dungeon.hpp"

#include "bosses/hidden_stages.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/battle.hpp"
#include "scenes/kit/monster_figure.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;
using bosses::kHiddenGroupSize;
using bosses::kHiddenStages;
using bosses::히든몬스터변경;

// References into the figure that addGuardian builds. The root switches the whole guardian on and
// off, and the four images can be given new pictures one by one.
struct Guardian {
    Object& root;
    ui::Image &rightArm, &body, &head, &leftArm;
};

// The four layers fill the same area of the figure, so the pictures must be drawn to one common
// frame to line up.
Guardian addGuardian(Scene& scene) {
    const MonsterFigure figure = blankMonster(scene, {1.77F, 0.47F, 0}, 400);
    const auto layer = [&](ui::Sprite sprite) -> ui::Image& {
        return picture(figure.body, figure.body.area(), std::move(sprite));
    };
    const bosses::HiddenBuild& first = bosses::kFirstHiddenBuild;
    // Braced initialisers run from left to right, so the layers are added as right arm, body,
    // head, left arm. Reordering the fields of Guardian would change that order too.
    const Guardian made{figure.root, layer(art::hiddenArmRight(first.rightArm)), layer(art::hiddenBody(first.body)),
                        layer(art::hiddenFigure(1)), layer(art::hiddenArmLeft(first.leftArm))};
    // The tint goes to the body and both arms but not to the head, which keeps the colours of its
    // picture.
    made.body.color = made.leftArm.color = made.rightArm.color = first.tint;
    made.leftArm.motion = made.rightArm.motion = motion::bob(4, 1.5F);
    return made;
}

/// A stage's button. Returns the plate behind its guardian's head, which the panel colours.
ui::Image& addStageTile(Object& grid, int stage) {
    // Stages count from 1 and cells from 0. A row holds one group of stages, so stage 1 opens the
    // first row and stage 9, as cell 8, is the third tile of the second row.
    Object& tile = card(grid, cell({0, 0, 104, 124}, stage - 1, kHiddenGroupSize, 6));
    makePressable(tile);
    ui::Image& window = card(tile, {7, 7, 90, 82}, {Color{}, 14});
    // The head picture is 186 units square and starts left of and above this 90 by 82 window.
    // Without clipping it would spill over the neighbouring tiles.
    window.clips = true;
    ui::Image& head = picture(window, {-48, -4, 186, 186}, art::hiddenFigure(stage));
    label(tile, {4, 90, 96, 28}, std::to_string(stage), style::small);
    Object& lock = picture(window, Rect::around(window.area().centre(), 44, 44), "icons/lock");
    Object& tick = picture(tile, {70, 2, 32, 32}, "icons/check");
    Object& ring = card(tile, tile.area(), plate::chosen);
    // The lock is set first because the brightness of the head is taken from it: a locked stage
    // shows its head at 0.2, an open one at full brightness. The table of cleared stages is
    // indexed by the stage number itself, not by the number less one.
    tile.refresh = [&head, &lock, &tick, &ring, stage] {
        lock.setActive(!bosses::hiddenStageOpen(stage));
        head.color = Color::grey(lock.active() ? 0.2F : 1);
        tick.setActive(data히든던전.히든스테이지클리어[stage] == 1);
        ring.setActive(bosses::chosenHiddenStage() == stage);
    };
    return window;
}

/// Stage 9 is the third of the second group: "히든2색상변경3".
platform::Operation chooseStage(히든몬스터변경& script, int stage) {
    // The group and the place go only into the operation's name, while the action passes the plain
    // stage number. The first group has no number in its name: stage 1 gives group 0 and place 0,
    // so "히든색상변경1", and stage 7 gives group 1 and place 0, so "히든2색상변경1".
    const auto [group, place] = std::div(stage - 1, kHiddenGroupSize);
    return {fmt::format("히든몬스터변경.히든{}색상변경{}", group == 0 ? "" : std::to_string(group + 1), place + 1),
            [&script, stage] { script.히든색상변경(stage); }};
}

struct Loot {
    ui::Text &pieces, &lastDrop;
};

// The count of pieces starts blank, while the drop line starts with a hint that stays until
// something else is written there. Both texts go to the stage script.
Loot addLoot(Scene& scene) {
    Object& sheet = card(scene.screen(), {12, 922, 572, 104}, plate::glass);
    picture(sheet, {14, 16, 72, 72}, "icons/hidden_piece");
    leadTo(button(scene.screen(), {592, 922, 116, 104}, "상점", Look::quiet, "icons/hidden_shop"), "hiddenshop");
    return {label(sheet, {98, 10, 462, 44}, "", style::body.left().in(color::done)),
            label(sheet, {98, 54, 462, 38}, "수호자를 쓰러뜨리면 조각이 나와요", style::note.left())};
}

void addStagePanel(Scene& scene, const Guardian& guardian, ui::Text& chance) {
    const Loot loot = addLoot(scene);
    Object& drawer = panel(scene.screen(), {12, 794, 696, 360});
    drawer.motion = motion::easeIn();
    Object& grid = list(drawer, {14, 14, 670, 332}).content();
    std::vector<std::reference_wrapper<ui::Image>> windows;
    // The tiles are built in one pass and get their taps in a second one below, since the script
    // needs the windows and the taps need the script.
    for (int stage = 1; stage <= kHiddenStages; ++stage) windows.emplace_back(addStageTile(grid, stage));

    Button& toggle = button(scene.screen(), {498, kBattleBottomRow.y, 210, kBattleBottomRow.h}, "단계 선택", Look::gem);
    // The caption is narrowed to 156 units to leave room for the stage text, which the script
    // fills: that label starts at x 156 and is 40 wide, inside the button's 210.
    toggle.caption->box.w = 156;
    auto& script = scene.attach<히든몬스터변경>({
        .버튼 = windows,
        .스테이지미충족 = refusal("이전 단계를 먼저 클리어하세요", "icons/lock"),
        .보조조각획득확률 = chance,
        .보조조각 = loot.pieces,
        .보스피1텍스트 = loot.lastDrop,
        .보스전체 = guardian.root,
        .스테이지판넬 = drawer,
        .스테이지버튼텍스트 = label(toggle, {156, 5, 40, 90}, "", style::body.sized(40).in(color::ink)),
        .monsterone = guardian.head,
        .몸통 = guardian.body,
        .왼팔 = guardian.leftArm,
        .오른팔 = guardian.rightArm,
        .changeimage = art::hiddenFigure,
        .몸통이미지 = art::hiddenBody,
        .왼팔이미지 = art::hiddenArmLeft,
        .오른팔이미지 = art::hiddenArmRight,
    });
    toggle.onTap(OPERATION(script, 스테이지펼치기));
    // Stages are handed out by position, so the grid may hold nothing but the tiles, in stage
    // order. Another child put among them would shift the stage of the tiles after it.
    for (int stage = 1; const auto& tile : grid.children()) tile->onTap(chooseStage(script, stage++));
}

}  // namespace

void buildHiddenDungeon(Scene& scene) {
    backdrop(scene, "backdrops/hidden");
    const Battle kit =
        battle(scene, {.music = "sounds/music_boss", .hiddenDungeon = true, .goal = "수호자를 쓰러뜨리세요"});
    // The capture binds to the text itself, because `kit` is gone once this function returns. With
    // no stage chosen the title reads as stage 1.
    kit.title.refresh = [&title = kit.title] {
        title.text = fmt::format("히든 {}단계", bosses::chosenHiddenStage().value_or(1));
    };

    const Guardian guardian = addGuardian(scene);
    Object& gauges = scene.screen().add(kBattleGauges);
    // While the guardian is switched off the bar reads empty, whatever hit points the data still
    // holds.
    ui::Text& hitPoints = hitPointBar(gauges, {0, 2, 696, 46}, [&monster = guardian.root] {
        return monster.active() ? data히든던전.히든몬스터hp.get().shareOf(bosses::fullHiddenHitPoints()) : 0;
    });
    // The text is made here among the gauges, but it is the stage script that receives it, through
    // addStagePanel.
    ui::Text& chance = amount(gauges, {178, 56, 340, 40}, "icons/hidden_piece", style::small, plate::glass);
    chance.align = ui::Align::centre;

    // The chest slot gets a plain offstage object, so nothing for it is built on the screen. The
    // gauges are handed over as one object, which takes the bar and the chance text along.
    scene.attach<bosses::히든던전>(bosses::Lair::Stage{.master = kit.master,
                                                       .보스 = guardian.root,
                                                       .하단피 = gauges,
                                                       .광고버튼 = kit.advertButton,
                                                       .보물상자 = offstage(scene)});
    addStagePanel(scene, guardian, chance);
    // This script sits on the guardian's own root, not on the scene as the two before it do.
    guardian.root.attach<bosses::히든던전몬스터>({hitPoints, sound(scene, "sounds/kill")});
}

}  // namespace scenes
