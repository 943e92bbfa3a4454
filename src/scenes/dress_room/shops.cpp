/*
 * Builds the hat, glove and tail shops from one template; a Goods value supplies what differs
 * between them. Each shop gets a purse line, one shelf for each colour and a back button. The
 * shelves are made first because the shop script takes their buttons when it is attached, and only
 * then can the taps be bound to that script. After that, each shelf's refresh compares the
 * accessory's slot with its own colour to mark the one being viewed.
 */
#include "platform/engine.hpp"
#include "scenes/dress_room/panels.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/dialogs.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/page.hpp"
#include "wardrobe/accessory_shops.hpp"

namespace scenes::dress_room {
namespace {

using namespace kit;
using combat::Accessory;
using wardrobe::AccessoryShop;

/// How a shop shows its goods.
struct Goods {
    // A reference, so the accessory must outlive the shop: shelves keep reading its slot after the
    // Goods value is gone.
    const Accessory& kind;
    const char* noun;
    void (*draw)(Object& tile, int colour);
};

// Hats and tails are drawn on the hero's whole canvas, which is placed so that their part of it fills the tile.
void drawHat(Object& tile, int colour) {
    // Both halves share one rectangle, because each is drawn on the same canvas and they line up
    // only when placed alike.
    for (const auto& part : {art::hatLeft, art::hatRight}) picture(tile, {-36, -9, 200, 200}, part(colour));
}

void drawGloves(Object& tile, int colour) {
    picture(tile, {4, 8, 68, 68}, art::gloveLeft(colour));
    picture(tile, {54, 16, 68, 68}, art::gloveRight(colour));
}

// The canvas spans y from -122 to 118, so its upper 122 units lie above the view and the lower
// part falls on the tile.
void drawTail(Object& tile, int colour) {
    picture(tile, {10, -122, 240, 240}, art::tail(colour));
}

struct Shelf {
    Object& view;
    AccessoryShop::Buttons buttons;
};

// Makes one colour's shelf. Colours count from 1, while cells and colour words count from 0, hence
// colour - 1. The view fills the top 116 units and the controls start right below it, so a tap to
// look and a tap to buy do not overlap.
Shelf addShelf(Object& sheet, const Goods& goods, int colour) {
    Object& shelf = card(sheet, cell({11, 58, 130, 218}, colour - 1, 5, 6));
    Object& view = shelf.add(Rect{0, 0, 130, 116});
    makePressable(view);
    card(view, {7, 7, 116, 80}, {color::secondary, 14});
    goods.draw(view, colour);
    label(view, {4, 88, 122, 28}, fmt::format("{} {}", state::kColourWords.at(colour - 1), goods.noun), style::small);

    const Rect place{6, 116, 118, kTouch};
    Button& buy = priceButton(shelf, place, "구매", "icons/costume_piece", std::to_string(AccessoryShop::kPrice));
    Object& wear = button(shelf, place, "착용", Look::gem);
    Object& worn = stateBadge(shelf, place, "착용중");
    // All three controls share one place. Only the wear button starts active; the script receives
    // the three to switch between them.
    setActive({buy, worn}, false);
    Object& ring = card(shelf, shelf.area(), plate::chosen);
    // The slot is captured as a reference into the accessory, not through goods, which is a
    // temporary that ends when the shop is built. The colour is copied for the same reason.
    shelf.refresh = [&buy, &ring, &slot = goods.kind.slot, colour] {
        const bool viewed = slot == colour;
        ring.setActive(viewed);
        buy.plate->fill = viewed ? color::gold : color::raised;
        buy.caption->color = viewed ? color::ink : color::text;
    };
    return {view, {buy, wear, worn}};
}

void addPurse(Object& sheet) {
    label(sheet, {22, 10, 110, 42}, "의상조각", style::heading.sized(26).left());
    ui::Text& pieces = amount(sheet, {132, 11, 552, 42}, "icons/costume_piece", style::body.left());
    pieces.align = ui::Align::start;
    pieces.refresh = [&pieces] {
        // One reading serves both the number and the price test, so the text cannot mix two
        // amounts. Below the price it also tells where to find more pieces.
        const BigInt held = DataController.의상조각;
        pieces.text = number::n0(held) + (held < AccessoryShop::kPrice ? "개 (초극하드 사냥터에서 획득)" : "개");
    };
}

template <class Shop>
Object& addShop(Scene& scene, const Goods& goods) {
    Object& root = group(scene.screen());
    Object& sheet = root.add(kPanel);
    sheet.motion = motion::easeIn();
    addPurse(sheet);
    std::vector<Shelf> shelves;
    AccessoryShop::Wiring wiring{{},
                                 popup("구매 완료!", "icons/check", "sounds/purchase"),
                                 refusal("의상조각이 부족합니다", "icons/costume_piece")};
    // The buttons are added in colour order, so colour 1 sits at index 0 in both the wiring and
    // the shelves.
    for (int colour = 1; colour <= state::kColours; ++colour)
        wiring.colours.push_back(shelves.emplace_back(addShelf(sheet, goods, colour)).buttons);
    // The wiring is moved away here; the loop below therefore takes the buttons from the shelves.
    AccessoryShop& shop = scene.attach<Shop>(std::move(wiring));

    for (int colour = 1; colour <= state::kColours; ++colour) {
        // This helper borrows the loop's locals and is used only within the same pass. What it
        // stores in the control holds its own copies of the method, the shop's address and the
        // colour, so it stays valid after the loop.
        const auto bind = [&](Object& control, std::string_view ending, void (AccessoryShop::*method)(int)) {
            const auto name = fmt::format("{}{}{}", state::kColourWords.at(colour - 1), goods.kind.word, ending);
            control.onTap({platform::operationName(typeid(shop), name), std::bind_front(method, &shop, colour)});
        };
        const Shelf& shelf = shelves.at(colour - 1);
        bind(shelf.view, "보기버튼", &AccessoryShop::보기버튼);
        bind(shelf.buttons.구매버튼, "구매하기버튼", &AccessoryShop::구매하기버튼);
        bind(shelf.buttons.보유버튼, "장착", &AccessoryShop::장착);
    }
    // While a shop shows, its own way out takes the place of the page's.
    button(root, {12, kCurrencyBarHeight + 8, kTouch, kTouch}, "", Look::quiet, "icons/back")
        .onTap(platform::makeOperation(shop, "나가기", [](AccessoryShop& left) {
            // The shop's own exit runs before the change of scene is requested.
            left.나가기();
            left.engine().loadScene("main");
        }));
    // The group is returned, not the sheet, so hiding the result hides the back button too.
    return root;
}

}  // namespace

Object& addHatShop(Scene& scene) {
    return addShop<wardrobe::드레스룸>(scene, {combat::kHats, "모자", drawHat});
}

Object& addGloveShop(Scene& scene) {
    return addShop<wardrobe::장갑스크립트>(scene, {combat::kGloves, "장갑", drawGloves});
}

Object& addTailShop(Scene& scene) {
    return addShop<wardrobe::기본꼬리스크립트>(scene, {combat::kTails, "꼬리", drawTail});
}

}  // namespace scenes::dress_room
