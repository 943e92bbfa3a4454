/*
 * Shows the sword in hand and how far off the next one is, both on the sword sheet and on a card
 * in the header. The sheet builds one row for each sword and gives their changing parts to a
 * script, together with the summary at the top and a level label that the caller owns. The card
 * has a script of its own. Both places go by the saved sword number, which counts from 1.
 */
#include "growth/sword_list.hpp"
#include "growth/weapon_windows.hpp"
#include "scenes/field/field.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/motion.hpp"

namespace scenes::field {
namespace {

using growth::칼경험치;

constexpr Color kCountdownFill = Color::hex(0x3F7FE8);

/// A sword that lies on its side around a point.
ui::Image& lyingSword(Object& parent, Vec2 centre, float length, ui::Sprite sprite = {}) {
    // The rectangle is that of the upright picture, half as wide as it is long, and the turn comes
    // afterwards: a length of 200 means 100 by 200 before it.
    ui::Image& sword = picture(parent, Rect::around(centre, length / 2, length), std::move(sprite));
    sword.rotation = -60;
    return sword;
}

칼경험치::Row addRow(Object& rows, int sword) {
    Object& row = card(rows, cell({0, 0, 654, 104}, sword - 1, 1, 6));
    lyingSword(card(row, {8, 8, 116, 84}, {color::panel, 16}), {66, 37}, 132, art::sword(sword));
    label(row, {136, 10, 160, 80}, growth::swordTitle(sword), style::small.sized(24).left());
    ui::Slider& countdown = bar(row, {300, 54, 342, 38}, kCountdownFill);
    label(row, {306, 10, 120, 40}, fmt::format("LV. {}", sword), style::heading.sized(26).left());
    Object& lock = picture(row, {596, 10, 40, 40}, "icons/lock");
    ui::Text& owned = amount(row, {512, 10, 130, 40}, "icons/check", style::small.in(color::done));
    owned.align = ui::Align::centre;
    Object& ring = card(row, row.area(), plate::chosen);
    // The badge's plate is handed out with the row and is merely read here. The lock shows
    // whenever the badge does not, as both sit in the same corner.
    row.refresh = [&, sword] {
        const bool inHand = DataController.칼 == sword;
        ring.setActive(inHand);
        owned.text = inHand ? "장착중" : "보유";
        lock.setActive(!owned.parent()->active());
    };
    return {countdown, label(countdown, countdown.area().inset(4), "", style::small.outline()), *owned.parent()};
}

void describeAxe(Object& sheet, combat::Weapon axe) {
    weaponEmblem(sheet, art::weapon(axe));
    label(sheet, {112, 10, 360, 38}, fmt::format("도끼 LV.{}", axe.level), style::heading.left());
    label(sheet, {112, 48, 360, 40}, "들판의 칼은 [칼]에서 볼 수 있어요", style::note.left());
}

}  // namespace

void fillSwords(const Sheet& sheet, ui::Text& secondLevelLabel) {
    Object& top = card(sheet.body, {0, 0, kSheetBody.w, 140}, plate::well);
    picture(top, Rect::around({116, 70}, 140, 140), "effects/glow");
    ui::Image& sword = lyingSword(top, {128, 62}, 200);
    sword.motion = motion::bob(4);
    ui::Text& level = label(top, {236, 10, 170, 46}, "", style::heading.sized(36).left());
    ui::Text& name = label(top, {236, 58, 190, 72}, "", style::body.left());
    label(top, {430, 10, 224, 120}, "몬스터를 잡아 남은 수를\n0으로 만들면 다음 칼!\n(18번째 칼까지)",
          style::note.right());

    ui::ScrollList& rows = list(sheet.body, {0, 148, kSheetBody.w, kSheetBody.h - 148});
    std::vector<칼경험치::Row> made;
    for (int number = 1; number <= combat::kSwords; ++number) made.push_back(addRow(rows.content(), number));
    // A saved number outside the list is brought back into it, so the index below stays valid.
    const int inHand = std::clamp(DataController.칼.get().toInt(), 1, combat::kSwords);
    // Rows count from 0 and swords from 1, so this index means the row after the sword in hand:
    // sword 3 brings row 4 into view, and the last sword its own row. It has to happen before the
    // rows are moved into the script.
    rows.reveal(*made[std::min(inHand, combat::kSwords - 1)].칼경험치bar.parent());

    sheet.root.scene().attach<칼경험치>({
        .rows = std::move(made),
        .칼번호 = level,
        .칼경험치메인표시 = secondLevelLabel,
        .현재칼텍스트 = name,
        .picture = sword,
        .sprites = art::weapon,
        .칼레벨업판넬 = popup("LEVEL UP!\n칼을 완성했습니다", "icons/equipment", "sounds/level_up"),
    });
}

void addSwordCard(Object& header) {
    constexpr Rect kCard{104, 0, 488, kTouch};
    Object& sheet = card(header, kCard, plate::panel);
    // With an axe in hand, a second card takes the same place and describes it. The sword card
    // turns transparent and is not switched off, since its script is still attached to it below.
    // The axe's text is written once, when the card is built.
    if (const auto held = combat::weaponInHand(); held && held->kind == combat::Weapon::Kind::axe) {
        sheet.alpha = 0;
        describeAxe(card(header, kCard, plate::panel), *held);
    }
    ui::Slider& countdown = bar(sheet, {106, 48, 224, 36}, kCountdownFill);
    ui::Text& about = label(sheet, {336, 12, 140, 72}, "", style::note);
    // The card's script describes only the first two swords.
    about.refresh = [&about] {
        const int sword = DataController.칼.get().toInt();
        // Sword 3 gets its title from here. For swords 1 and 2, and for numbers past the last
        // sword, the text is left as it is.
        if (sword > 2 && sword <= combat::kSwords) about.text = growth::swordTitle(sword);
    };
    sheet.attach<growth::현재장착칼>({
        .picture = weaponEmblem(sheet),
        .sprites = art::weapon,
        .칼레벨표시 = label(sheet, {112, 8, 210, 38}, "", style::heading.left()),
        .칼설명표시 = about,
        .칼경험치bar = countdown,
        .칼경험치표시 = label(countdown, countdown.area().inset(4), "", style::small.outline()),
    });
}

}  // namespace scenes::field
