/*
 * Builds the equipment page: the weapon in hand at the top, a summary of its level and damage, and
 * a scrolling grid of axes below. Parts that change are created here and handed to the scripts,
 * which take over the weapon picture, the labels, the closed note and the axe slots. The grid must
 * be filled before it is scrolled to the held axe and before the slots are moved into the script.
 */
#include "growth/equipment_panel.hpp"
#include "growth/rebirth.hpp"
#include "growth/weapon_windows.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/halo.hpp"
#include "scenes/kit/page.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;
using growth::장비스크립트;

// The picture starts without a sprite; the attached script receives it together with art::weapon.
void addWeapon(Scene& scene) {
    constexpr Vec2 kCentre{360, 430};
    halo(scene.screen(), kCentre, 440, color::gold);
    ui::Image& weapon = picture(scene.screen(), Rect::around(kCentre, 200, 400), {});
    weapon.motion = motion::both(motion::popIn(), motion::bob());
    scene.attach<growth::칼변경정보창>({weapon, art::weapon});
}

// Builds one axe tile in its locked look: darkened picture, lock shown, level caption hidden.
// These three parts are returned so that the script can change them.
장비스크립트::AxeSlot addSlot(Object& grid, int level) {
    Object& tile = card(grid, cell({0, 0, 124, 190}, level - 1, 5));
    ui::Image& axe = picture(tile, {27, 4, 70, 140}, art::axe(level));
    axe.color = Color::grey(0, 0.6F);
    Object& caption = card(tile, {8, 146, 108, 32}, plate::well);
    label(caption, caption.area(), fmt::format("LV.{}", level), style::small);
    caption.hide();
    // The held weapon is recognised by comparing sprites, and nothing is marked when no weapon is
    // in hand. This is decided once, while the page is built.
    if (const auto held = combat::weaponInHand(); held && art::weapon(*held) == axe.sprite)
        card(tile, tile.area(), plate::chosen);
    return {axe, picture(tile, {42, 140, 40, 40}, "icons/lock"), caption};
}

Object& addClosedNote(Object& sheet) {
    Object& note = panel(sheet, {78, 226, 540, 112}, {color::ink, 28, 4, color::rebirth});
    picture(note, {20, 20, 72, 72}, "icons/rebirth");
    label(note, {104, 8, 420, 96},
          fmt::format("{}번 환생하면 도끼를 들 수 있습니다\n데미지가 (도끼 레벨 + 1)배가 됩니다", growth::kRebirths),
          style::body.sized(24));
    return note;
}

}  // namespace

void buildEquipment(Scene& scene) {
    page(scene, "backdrops/forge", "장비");
    addWeapon(scene);
    Object& summary = panel(scene.screen(), {12, 640, 696, 84});
    Object& level = card(summary, {14, 14, 160, 56}, plate::well);
    // The hint is added only if the value is zero at building time; it does not come or go later.
    if (DataController.신칼데미지 == 0) label(summary, {430, 10, 244, 64}, "레벨이 오르면 쌓여요", style::note.right());

    Object& sheet = panel(scene.screen(), {12, 732, 696, 536});
    label(sheet, {24, 14, 70, 48}, "도끼", style::heading.left());
    ui::ScrollList& grid = list(sheet, {14, 70, 670, 452});
    std::vector<장비스크립트::AxeSlot> slots;
    for (int axe = 1; axe <= combat::kAxes; ++axe) slots.push_back(addSlot(grid.content(), axe));
    // The clamp keeps the index valid: a saved 0 reveals the first tile, and a number above kAxes
    // reveals the last.
    grid.reveal(*grid.content().children().at(std::clamp(DataController.도끼.get().toInt(), 1, combat::kAxes) - 1));

    scene.attach<장비스크립트>({
        .장비창레벨텍스트 = label(level, level.area().inset(6), "", style::heading.sized(34)),
        .장비창데미지텍스트 = label(summary, {190, 10, 484, 64}, "", style::body.sized(28).left().wrapping()),
        .장비창도끼레벨텍스트 = label(sheet, {98, 14, 240, 48}, "", style::body.sized(30).left()),
        .장비창오픈텍스트 = label(sheet, {350, 14, 322, 48}, "", style::note.sized(24).right()),
        .장비창오픈텍스트ob = addClosedNote(sheet),
        .slots = std::move(slots),
    });
}

}  // namespace scenes
