/*
 * Builds the two gift bundles and pays them out, while a saved flag or count tracks what is left
 * to claim.
 */
#include "hub/gifts.hpp"

#include "state/conventions.hpp"

namespace hub {
namespace {

auto& data = DataController;

}  // namespace

Grants starterGift() {
    return withPotions({{data.gold, 1'000'000'000'000},
                        {data.보석, 100'000},
                        {data.환생보석, 3},
                        {data.보스티켓, 10'000},
                        {data.몬스터경험치, 100'000}},
                       20);
}

Grants boxedGift() {
    return {{data.환생보석, 1}, {data.보스티켓, 100}, {data.보석, 1'000}};
}

void 선물보상1::onStart() {
    state::followFlag(w_.보상버튼, data.선물보상1);
}

void 선물보상1::open(bool opened) {
    w_.주인공관련.setActive(!opened);
    w_.보상판넬.setActive(opened);
}

void 선물보상1::선물보상() {
    // The flag is 1 while the gift is unclaimed and is cleared after paying, so a second press
    // ends here.
    if (data.선물보상1 != 1) return;
    pay(starterGift());
    data.선물보상1 = 0;
    loadScene("main");
}

void 선물함::onFrame() {
    if (data.환생보석선물 <= 0) w_.버튼.hide();
}

void 선물함::선물받기() {
    pay(boxedGift());
    // When this count reaches 0, onFrame() hides the button.
    data.환생보석선물 -= 1;
    닫기();
}

}  // namespace hub
