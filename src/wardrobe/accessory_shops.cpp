/*
 * Sells coloured accessories, puts them on and can strip the whole outfit. Ownership and wear are
 * saved flags, from which the frame pass picks the one button that each colour shows. Previewing a
 * colour moves only `slot`, so the worn flags still tell what to return to when the shop next
 * starts.
 */
#include "wardrobe/accessory_shops.hpp"

#include "state/conventions.hpp"

namespace wardrobe {
namespace {

using state::kColours;

constexpr int kWhite = 1;
constexpr std::array kKinds{&combat::kHats, &combat::kGloves, &combat::kTails};

void clear(state::Family<int, kColours>& flags) {
    for (auto& flag : flags) flag = 0;
}

int firstWornColour(const combat::Accessory& kind) {
    for (int colour = 1; colour <= kColours; ++colour) {
        if (kind.colours.장착여부[colour] == 1) return colour;
    }
    return 0;
}

}  // namespace

void AccessoryShop::onStart() {
    DataController.신자동사냥 = 0;
    kind_.slot = firstWornColour(kind_);
}

void AccessoryShop::onFrame() {
    for (int colour = 1; colour <= kColours; ++colour) {
        const int owned = kind_.colours.진짜여부[colour];
        // With any other value the colour's three buttons stay as they were.
        if (owned != 0 && owned != 1) continue;
        const bool worn = kind_.colours.장착여부[colour] == 1;
        const Buttons& buttons = w_.colours.at(colour - 1);
        buttons.구매버튼.setActive(owned == 0);
        buttons.보유버튼.setActive(owned == 1 && !worn);
        buttons.장착버튼.setActive(owned == 1 && worn);
    }
}

void AccessoryShop::구매하기버튼(int colour) {
    const bool paid = state::pay(DataController.의상조각, kPrice);
    if (paid) {
        // This clears the payment flags of all three kinds, not just those of this shop.
        결제초기화();
        kind_.colours.진짜여부[colour] = 1;
    }
    state::showPopup(scene(), paid ? w_.구매완료캔버스 : w_.재료부족);
}

void AccessoryShop::장착(int colour) {
    // Clearing every colour first keeps at most one worn per kind.
    전체장착해제();
    kind_.colours.장착여부[colour] = 1;
    kind_.slot = colour;
}

void AccessoryShop::전체장착해제() {
    clear(kind_.colours.장착여부);
}

void AccessoryShop::나가기() {
    if (kind_.colours.진짜여부[kWhite] == 0) kind_.slot = 0;
}

void AccessoryShop::결제초기화() {
    for (const auto* kind : kKinds) clear(kind->colours.결제);
}

void 전체장착해제스크립트::전체장착해제() {
    for (const auto* kind : kKinds) {
        kind->slot = 0;
        clear(kind->colours.장착여부);
    }
    data코스튬script.산타번호 = 0;
    data코스튬script.산타장착여부 = 0;
    산타의상.hide();
}

}  // namespace wardrobe
