/*
 * Fills the info sheet: the sword in hand on a stand, a row for each kind of hit with its chance
 * and damage, and links to other sheets. The rows read saved chances and computed damage at each
 * refresh. The level label is left empty and returned, because the sword sheet is what receives
 * it.
 */
#include "growth/weapon_windows.hpp"
#include "hub/bottom_panels.hpp"
#include "scenes/field/field.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/motion.hpp"

namespace scenes::field {
namespace {

using combat::HitKind;

// Builds one row for a kind of hit. The chance may be null, which leaves the fixed text for all
// other attacks in place. Otherwise its address is kept for later refreshes, so it must point to
// something that outlives the row, such as a DataController field.
void addHitRow(Object& body, int place, ui::Sprite icon, const char* name, HitKind kind, const Saved<float>* chance) {
    Object& row = card(body, cell({246, 0, 422, 174}, place, 1));
    picture(row, {14, 14, 76, 76}, std::move(icon));
    label(row, {102, 14, 300, 42}, name, style::heading.left());
    ui::Text& odds = label(row, {102, 56, 300, 34}, "그 밖의 모든 공격", style::note.left());
    ui::Text& damage = amount(row, {14, 102, 394, 54}, "icons/damage", style::body.sized(30));
    row.refresh = [&odds, &damage, kind, chance] {
        if (chance) odds.text = fmt::format("확률 {}%", number::general(*chance));
        damage.text = number::n0(hunting::olderDamage(kind));
    };
}

void addLinks(const Sheets& sheets, Object& hero) {
    // The script takes the sheets by position, so their order here must match its fields.
    auto& links = hero.scene().attach<hub::닫기버튼>({sheets.info.root, sheets.upgrades.root, sheets.swords.root,
                                                      sheets.stages.root, sheets.bossObjects.root, hero});
    int place = 0;
    const auto link = [&](std::string caption) -> Button& {
        // The counter lays the links out in one row of four, in the order of the calls. The row
        // starts at 552 and is 104 high, so it ends at 656, the height of the sheet's body.
        return button(sheets.info.body, cell({0, 552, 161, 104}, place++, 4), std::move(caption));
    };
    link("수련\n하러 가기").onTap(OPERATION(links, 강화판넬닫기));
    link("칼 목록\n보기").onTap(OPERATION(links, 장비판넬닫기));
    link("오브젝트\n쓰기").onTap(OPERATION(links, 뽑기판넬닫기));
    link("스테이지\n고르기").onTap(OPERATION(links, 사냥판넬닫기));
    // The way back: this button sits in the head of the upgrades sheet but calls the same script
    // as the links.
    button(sheets.upgrades.head, {482, 0, kTouch, kTouch}, "정보", Look::quiet, "icons/stats")
        .onTap(OPERATION(links, 정보판넬닫기));
}

}  // namespace

ui::Text& fillInfo(const Sheets& sheets, Object& hero) {
    Object& body = sheets.info.body;
    Object& stand = card(body, {0, 0, 238, 538}, plate::well);
    picture(stand, Rect::around({119, 210}, 230, 230), "effects/rays").motion = motion::spin(16);
    // A sword past the eighteenth is not one that the window's script draws.
    const int inHand = std::clamp(DataController.칼.get().toInt(), 1, combat::kSwords);
    // The clamp above keeps the number between 1 and kSwords, so a saved 0 shows sword 1 and
    // anything higher than kSwords shows the last.
    ui::Image& sword = picture(stand, {24, 20, 190, 380}, art::sword(inHand));
    sword.motion = motion::bob(6);
    sword.attach<growth::현재장작칼정보창>({sword, art::weapon});
    label(stand, {8, 472, 222, 40}, "들판의 칼", style::note);

    addHitRow(body, 0, "icons/critical_damage", "치명타", HitKind::critical, &DataController.치명타);
    addHitRow(body, 1, "icons/double_damage", "더블어택", HitKind::doubleAttack, &DataController.더블어택확률);
    // Normal hits have no chance of their own, so null is passed and the row keeps its fixed text.
    addHitRow(body, 2, "icons/hunt", "일반 공격", HitKind::normal, nullptr);
    addLinks(sheets, hero);
    return label(stand, {8, 418, 222, 54}, "", style::heading.sized(40));
}

}  // namespace scenes::field
