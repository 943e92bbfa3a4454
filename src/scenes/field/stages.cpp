/*
 * Fills the stage sheet with two pages of stage tiles and one of hunting grounds, and prepares the
 * view that a hunting ground uses. Tiles and grounds report to two different scripts, which work
 * on the same screen: this sheet, the hero and the arena's view. A pager switches the pages. What
 * is marked as chosen is never stored here; tiles read the saved stage and tabs read whether their
 * page is active.
 */
#include "hunting/stages.hpp"

#include "hub/bottom_panels.hpp"
#include "hunting/monster.hpp"
#include "scenes/field/field.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/ground_monsters.hpp"

namespace scenes::field {
namespace {

using hunting::stage3나오기숨기기;
using hunting::사냥터;

constexpr int kStagesOnPage = 10;

void addStageTile(Object& page, int stage, 사냥터& selectors) {
    // The place is counted within the page: stage 13 gets (13 - 1) % 10 = 2, the left tile of the
    // second row.
    Object& tile = card(page, cell({0, 0, 330, 104}, (stage - 1) % kStagesOnPage, 2));
    makePressable(tile);
    tile.onTap({fmt::format("사냥터.사냥터{}", stage), [&selectors, stage] { selectors.select(stage); }});
    picture(tile, {2, -8, 108, 108}, art::monster(stage));
    label(tile, {114, 6, 200, 34}, fmt::format("STAGE {}", stage), style::heading.sized(26).left());
    picture(tile, {112, 41, 26, 26}, "icons/heart");
    label(tile, {144, 40, 176, 28}, number::n0(hunting::stageWorth(stage)), style::small.left());
    picture(tile, {112, 69, 26, 26}, "icons/gold");
    ui::Text& gold = label(tile, {144, 68, 176, 28}, "", style::note.left());
    Object& ring = card(tile, tile.area(), plate::chosen);
    // The gold is worked out again at each refresh, unlike the hit points above, which are written
    // once.
    tile.refresh = [&gold, &ring, stage] {
        gold.text = number::n0(hunting::stageMonsterGold(hunting::stageWorth(stage))) + "원";
        ring.setActive(DataController.스테이지 == stage);
    };
}

void addGroundPicker(Object& page, stage3나오기숨기기& picker) {
    for (int ground = 1; ground <= stage3나오기숨기기::kGrounds; ++ground) {
        doorButton(page, cell({0, 0, kSheetBody.w, 104}, ground - 1, 1), art::monster(ground),
                   fmt::format("사냥터 {} 몬스터", ground), "한 마리를 불러내요 (체력·보상은 최근 사냥터 기준)")
            .onTap({fmt::format("stage3나오기숨기기.몬스터{}", ground), [&picker, ground] { picker.몬스터(ground); }});
    }
}

/// What shows while a hunting ground has taken the field's place.
void fillGroundView(Object& bars, 사냥터& selectors) {
    const auto share = [] { return DataController.일반몬스터hp.get().shareOf(DataController.일반몬스터hp저장); };
    ui::Text& hitPoints = hitPointBar(bars, kFoeBar, share);
    // Whether the monster lives is told by its script being in the scene, not by the saved hit
    // points, which feed the bar alone.
    hitPoints.refresh = [&hitPoints] {
        const bool alive = hitPoints.scene().find<hunting::일반몬스터hp스테이지3>() != nullptr;
        hitPoints.text = alive ? number::grouped(DataController.일반몬스터hp) : "처치완료";
    };
    namePlate(bars, "icons/hunt").text = "사냥터 몬스터";
    button(bars, {488, 286, 220, kTouch}, "들판으로", Look::quiet, "icons/back").onTap(OPERATION(selectors, 공통적용));
}

}  // namespace

void fillStages(const Sheet& sheet, const Arena& arena, Object& hero) {
    const hunting::ViewPicker::Screen screen{sheet.root, hero, arena.view};
    auto& selectors = arena.scene.attach<사냥터>(screen);
    fillGroundView(arena.view.stage3hp, selectors);

    const char* tabs[]{"1 ~ 10", "11 ~ 20", "사냥터"};
    // One page is made for each caption. The last belongs to the grounds, so the stages have to
    // fit into the pages before it: a stage 21 would get index (21 - 1) / 10 = 2 and land among
    // the grounds.
    Objects pages;
    while (pages.size() < std::size(tabs)) pages.emplace_back(sheet.body.add(Rect{0, 104, kSheetBody.w, 552}));
    for (int stage = 1; stage <= hunting::kStages; ++stage) {
        addStageTile(pages[(stage - 1) / kStagesOnPage], stage, selectors);
    }
    addGroundPicker(pages.back(), arena.scene.attach<stage3나오기숨기기>(screen, groundMonsters()));

    ui::Text& pageName = label(sheet.head, {400, 28, 170, 40}, "", style::note.right());
    auto& pager = arena.scene.attach<hub::나오기숨기기2개>({pages, pageName});
    for (int page = 1; const char* caption : tabs) {
        Button& tab = button(sheet.body, cell({0, 0, 217, kTouch}, page - 1, 3), caption);
        tab.onTap({fmt::format("나오기숨기기2개.오브젝트{}나오기버튼", page),
                   [&pager, page] { pager.오브젝트나오기버튼(page); }});
        // Refers to the page object itself, because the list of pages is local and gone by the
        // time a refresh runs.
        tab.refresh = [&tab, &shown = pages[page - 1].get()] {
            tab.plate->outlineColor = shown.active() ? color::gold : color::ink;
        };
        ++page;
    }
    // Opens the page that holds the current stage: stage 10 gives 9 / 10 + 1 = 1 and stage 11
    // gives 2. Without a current stage it is page 1.
    pager.오브젝트나오기버튼((hunting::currentStage().value_or(1) - 1) / kStagesOnPage + 1);
}

}  // namespace scenes::field
