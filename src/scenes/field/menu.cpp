/*
 * Lays out the row of sheet tabs under the battle and the pair of buttons that folds it away. One
 * shared script opens the sheets from their tabs and closes them from their close buttons, while a
 * second script does the folding. Neither a tab nor this code remembers what is open: a tab's
 * outline is worked out from its sheet at each refresh, so it stays right however the sheet was
 * opened or closed.
 */
#include "hub/bottom_panels.hpp"
#include "hunting/older_auto_hunt.hpp"
#include "scenes/field/field.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/motion.hpp"

namespace scenes::field {
namespace {

/// Folds the menu away, for watching the hunt, and brings it back.
void addFolding(Object& parent, Object& tabs, hub::하단판넬나오기숨기기& menu) {
    const Rect place{604, kBattleBottomRow.y, 104, kBattleBottomRow.h};
    Button& fold = button(parent, place, "접기", Look::quiet, "icons/down");
    Button& unfold = button(parent, place, "메뉴", Look::quiet, "icons/plus");
    Object& line = card(parent, {180, 952, 360, 48}, plate::glass);
    Object& wheel = picture(line, {8, 6, 36, 36}, "icons/repeat");
    wheel.motion = motion::spin(3);
    // The menu starts unfolded, so the way back and the spinning line begin hidden.
    setActive({unfold, line}, false);
    auto& indicator = parent.scene().attach<hunting::자동이미지나오기숨기기>(
        {wheel, line, label(line, {48, 4, 300, 40}, "", style::small), fold, unfold, tabs});
    // Closing the panels comes second, so that an open sheet does not outlast the tabs that mark
    // it.
    fold.onTap(andThen(OPERATION(indicator, 자동이미지나오기), [&menu] { menu.판넬모두종료(); }));
    // The indicator keeps the menu away during a boss race, and the saved game may still tell of an abandoned one.
    unfold.onTap(andThen(OPERATION(indicator, 자동이미지숨기기), [&tabs] { tabs.show(); }));
}

}  // namespace

void addMenu(Object& parent, const Sheets& sheets, Object& hero) {
    Object& elsewhere = offstage(parent.scene());  // pets and rebirth have screens of their own
    auto& menu = parent.scene().attach<hub::하단판넬나오기숨기기>({
        .정보판넬 = sheets.info.root,
        .강화판넬 = sheets.upgrades.root,
        .장비판넬 = sheets.swords.root,
        .사냥판넬 = sheets.stages.root,
        .능력상승판넬 = sheets.idleItems.root,
        .펫판넬 = elsewhere,
        .환생판넬 = elsewhere,
        .유물판넬 = sheets.bossObjects.root,
        .주인공 = hero,
    });
    Object& tabs = parent.add(kBattleControls);
    int place = 0;
    // Takes the next free place at each call, so the order of the calls below is the order of the
    // tabs. Six tabs of 111 with five gaps of 6 fill the 696 of a sheet's width.
    const auto tab = [&](const Sheet& sheet, std::string caption, ui::Sprite icon, platform::Operation open) {
        Button& made =
            button(tabs, cell({0, 4, 111, 112}, place++, 6, 6), std::move(caption), Look::quiet, std::move(icon));
        made.onTap(std::move(open));
        // Holds the root and not `sheet`, which is a mere parameter here, while the refresh runs
        // long after this call.
        made.refresh = [&made, &root = sheet.root] {
            made.plate->outlineColor = root.active() ? color::gold : color::ink;
        };
        sheet.close.onTap(OPERATION(menu, 판넬모두종료));
    };
    tab(sheets.stages, "스테이지", "icons/field", OPERATION(menu, 사냥판넬나오기));
    tab(sheets.swords, "칼", "icons/equipment", OPERATION(menu, 장비판넬나오기));
    tab(sheets.upgrades, "수련", "icons/upgrade", OPERATION(menu, 강화판넬나오기));
    tab(sheets.idleItems, "재산", "icons/money", OPERATION(menu, 능력상승판넬나오기));
    tab(sheets.bossObjects, "오브젝트", art::bossObject(16), OPERATION(menu, 유물판넬나오기));
    tab(sheets.info, "정보", "icons/stats", OPERATION(menu, 정보판넬나오기));
    addFolding(parent, tabs, menu);
}

}  // namespace scenes::field
