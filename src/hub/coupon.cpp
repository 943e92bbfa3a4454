/*
 * Compares the typed word with the configured coupon words and applies a match directly to the
 * saved state.
 */
#include "hub/coupon.hpp"

#include "hub/settings.hpp"

namespace hub {

namespace words = settings::coupon;

void 쿠폰::확인() {
    const std::string& word = 입력창.text;
    if (word == words::wipe) {
        platform::store().deleteAll();
        loadScene("1");
    }
    if (word == words::gems) DataController.보석 += 100;
    if (word == words::gold) DataController.gold += 100'000'000;
    if (word == words::tickets) DataController.보스티켓 += 100;
    칼경험치();
}

void 쿠폰::칼경험치() {
    // The position in the list is the sword's number, starting at 1, so the counter moves on
    // whether or not the word matched.
    for (int sword = 1; const std::string_view word : words::swords) {
        if (입력창.text == word) DataController.칼경험치[sword] -= 100'000'000;
        ++sword;
    }
}

}  // namespace hub
