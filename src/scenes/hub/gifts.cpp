/*
 * Builds the starter gift and the gift box from one shared layout. `giftPanel` makes the dialog
 * and returns the three parts that need wiring; each caller then attaches its own script and
 * connects opening, closing and claiming to it.
 */
#include "hub/gifts.hpp"

#include "scenes/hub/panels.hpp"
#include "scenes/hub/reward_looks.hpp"

namespace scenes::village {
namespace {

using namespace kit;

struct GiftPanel {
    Button& opener;
    Dialog sheet;
    Button& claim;
};

// Expects at least one grant, since the height comes from the place of the last one. Up to four
// grants stand in one centred column (162 + 316 + 162 = 640); five take two columns and three
// rows.
GiftPanel giftPanel(Button& opener, std::string title, std::string greeting, const hub::Grants& grants) {
    claimDot(opener);
    const int columns = grants.size() > 4 ? 2 : 1;
    const Rect first = columns == 2 ? Rect{0, 296, 316, 92} : Rect{162, 296, 316, 92};
    const float listEnd = cell(first, static_cast<int>(grants.size()) - 1, columns).bottom();
    // The 124 is the gap of 20 above the claim button plus its height of 104, so the dialog ends
    // where the button does.
    const Dialog sheet = dialog(opener.scene(), std::move(title), listEnd + 124);
    showpiece(sheet.body, {0, 0, 640, 230}, opener.icon->sprite);
    label(sheet.body, {0, 238, 640, 44}, std::move(greeting));
    for (int place = 0; const hub::Grant& grant : grants) {
        const RewardLook look = lookOf(grant);
        Object& row = iconRow(sheet.body, cell(first, place++, columns), look.icon, look.name);
        label(row, {first.h, 46, first.w - first.h - 10, 34}, look.amount, style::body.left());
    }
    return {opener, sheet, button(sheet.body, {180, listEnd + 20, 280, 104}, "선물 받기", Look::main)};
}

}  // namespace

void addStarterGift(Scene& scene, Object& information, Object& figure) {
    const GiftPanel gift = giftPanel(shortcut(information, Side::left, 3, "첫 선물", "icons/gift"), "첫 선물",
                                     "모험을 시작한 칼잡이에게 한 번만 드려요!", hub::starterGift());
    // Unlike the gift box, this shortcut starts hidden. The script receives it together with the
    // panel.
    gift.opener.hide();
    auto& script =
        scene.attach<hub::선물보상1>({.보상버튼 = gift.opener, .주인공관련 = figure, .보상판넬 = gift.sheet.root});
    gift.opener.onTap(OPERATION(script, 보상판넬열기));
    gift.sheet.close.onTap(OPERATION(script, 보상판넬닫기));
    gift.claim.onTap(OPERATION(script, 선물보상));
}

void addGiftBox(Scene& scene, Object& information) {
    const GiftPanel gift = giftPanel(shortcut(information, Side::left, 4, "선물함", "icons/gift_box"), "선물함",
                                     "선물이 도착했어요!", hub::boxedGift());
    auto& script = scene.attach<hub::선물함>({.판넬 = gift.sheet.root, .버튼 = gift.opener});
    gift.opener.onTap(OPERATION(script, 열기));
    gift.sheet.close.onTap(OPERATION(script, 닫기));
    gift.claim.onTap(OPERATION(script, 선물받기));
}

}  // namespace scenes::village
