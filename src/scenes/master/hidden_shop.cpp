/*
 * Lays out the hidden shop: the damage owned on top, and below it a sheet with the next upgrade,
 * the materials in hand and two ways to pay. The changing texts are created blank and handed to
 * the shop script, which does the buying; no amount is worked out here. The script is attached
 * once the buttons stand, because some price texts live inside them, and the taps are set last
 * because they call the script.
 */
#include "bosses/hidden_shop.hpp"

#include "platform/engine.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/page.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;

/// The hidden damage owned, on the shop's counter.
ui::Text& addShowpiece(Object& screen) {
    // The rays and the icon share the centre (360, 380), so the icon stays in the middle while the
    // rays turn around it.
    ui::Image& rays = picture(screen, Rect::around({360, 380}, 380, 380), "effects/rays");
    rays.color = color::done;
    rays.motion = motion::spin(18);
    picture(screen, Rect::around({360, 380}, 190, 190), "icons/damage").motion = motion::bob();
    Object& plaque = card(screen, {40, 520, 640, 148}, plate::glass);
    label(plaque, {16, 8, 608, 40}, "히든 데미지", style::heading);
    label(plaque, {16, 106, 608, 32}, "초극하드 사냥터에서 공격할 때마다 더해져요", style::note);
    return label(plaque, {16, 50, 608, 54}, "", style::title.in(color::done));
}

// The place comes from `row` and not from the order of the calls: the script's fields ask for rows
// 0, 2 and 1, yet the purses stand in the order pieces, gems, tickets.
ui::Text& purse(Object& sheet, int row, ui::Sprite icon, Color tone) {
    ui::Text& text = amount(sheet, cell({20, 174, 656, 54}, row, 1), std::move(icon), style::body.in(tone));
    text.align = ui::Align::start;
    return text;
}

// The width follows the button, with 14 units free on either side: 392 on the button of 420, 196
// on the one of 224. Rows are 46 high with a gap of 6, so row 0 starts at y 66 and row 1 at y 118.
ui::Text& price(Object& buy, int row, ui::Sprite icon) {
    ui::Text& text = amount(buy, cell({14, 66, buy.box.w - 28, 46}, row, 1, 6), std::move(icon), style::body);
    text.align = ui::Align::centre;
    return text;
}

void addDeveloperButtons(Object& screen, bosses::히든샵& shop) {
    // The two buttons mirror each other, 12 units from the left and right edges of the 720 wide
    // screen.
    button(screen, {12, 236, 120, kTouch}, "재료 지급", Look::quiet, "icons/developer")
        .onTap(OPERATION(shop, 보조조각업));
    button(screen, {588, 236, 120, kTouch}, "초기화", Look::danger, "icons/developer").onTap(OPERATION(shop, 초기화));
}

}  // namespace

void buildHiddenShop(Scene& scene) {
    page(scene, "backdrops/shop", "히든 상점", "마스터던전");
    ui::Text& owned = addShowpiece(scene.screen());

    Object& sheet = panel(scene.screen(), {12, 684, 696, 584});
    sheet.motion = motion::easeIn();
    Object& next = card(sheet, {20, 20, 656, 142});
    picture(next, {18, 22, 96, 96}, "icons/upgrade");

    Button& buy = button(sheet, {20, 372, 420, 192}, "강화하기", Look::main);
    // The caption normally has the button to itself; ending it at 58 keeps it above the first
    // price row, which starts at 66.
    buy.caption->box.h = 58;
    Button& redeem = button(sheet, {452, 372, 224, 192}, "강화권 사용");
    redeem.caption->box.h = 58;
    picture(redeem, {82, 56, 60, 60}, "icons/hidden_ticket");
    // Row 1 is used because the ticket picture, from y 56 to 116, takes the space of row 0. The
    // text is fixed here: the script is given no reference to it.
    price(redeem, 1, "icons/hidden_ticket").text = "1장";

    // The purses and the two prices of the main button are created inside this initialiser, so the
    // script's references are the only ones kept to them.
    auto& shop = scene.attach<bosses::히든샵>({
        .스펙텍스트 = owned,
        .칭호공격속도내용 = label(next, {132, 8, 510, 122}, "", style::body.sized(28).left()),
        .조각비용 = price(buy, 0, "icons/hidden_piece"),
        .환생석비용 = price(buy, 1, "icons/rebirth_gem"),
        .보조조각 = purse(sheet, 0, "icons/hidden_piece", color::done),
        .강화권 = purse(sheet, 2, "icons/hidden_ticket", color::text),
        .환생보석 = purse(sheet, 1, "icons/rebirth_gem", color::rebirth),
        .재료부족 = refusal("재료가 부족합니다", "icons/hidden_piece"),
        .purchaseSound = sound(scene, "sounds/purchase"),
    });
    buy.onTap(OPERATION(shop, 히든업그레이드));
    redeem.onTap(OPERATION(shop, 히든강화권업그레이드));
    // Without the developer flag the buttons are not created at all, and this page then offers no
    // way to run their two operations.
    if (scene.engine().developer) addDeveloperButtons(scene.screen(), shop);
}

}  // namespace scenes
