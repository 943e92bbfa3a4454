/*
 * A table of fixed trades and one routine, make, carry the exchanges here, single or repeated. 교환
 * makes a trade once; while 넘버 points at one, onFrame calls 교환 with it once a frame. A trade that
 * cannot be paid shows the shortage and clears 넘버, so a repeating trade ends itself with a single
 * popup.
 */
#include "growth/exchange.hpp"

#include "state/conventions.hpp"

namespace growth {
namespace {

// The largest amount below, 100 * 경, is 10^18 and still fits std::int64_t, which ends near 9.2 *
// 10^18.
constexpr std::int64_t 만 = 10'000, 억 = 만 * 만, 조 = 억 * 만, 경 = 조 * 만;

constexpr auto& gold = DataController.gold;
constexpr auto& gems = DataController.보석;
constexpr auto& tickets = DataController.보스티켓;

constexpr Trade kBreakGoldBar{"골드2환전", DataController.gold2, 1, gold, 100 * 경};
constexpr Trade kTrades[]{
    {"골드로보석구매", gold, 5 * 억, gems, 5},
    {"골드보석교환100", gold, 100 * 억, gems, 100, "연속골드보석교환100"},
    {"골드로보석구매500억", gold, 500 * 억, gems, 500},
    {"골드보석교환1조", gold, 조, gems, 만, "연속골드보석교환1조"},
    {"골드로보석구매1조", gold, 조, gems, 2 * 만, "연속골드로보석구매500억구매"},
    {"골드보석교환10조", gold, 10 * 조, gems, 20 * 만, "연속골드보석교환10조"},
    {"골드보석교환1000", gold, 경, gems, 억, "연속골드보석교환1000"},
    {"보석으로골드구매", gems, 10, gold, 5 * 억},
    {"보석으로골드구매100", gems, 100, gold, 50 * 억, "연속보석으로골드구매100구매"},
    {"보석으로골드구매1억", gems, 억, gold, 경, "연속보석으로골드구매1억구매"},
    {"골드로티켓구매", gold, 100 * 억, tickets, 10},
    {"골드로티켓구매100", gold, 1000 * 억, tickets, 100, "연속골드로티켓구매100구매"},
    {"보석으로티켓구매", gems, 200, tickets, 10},
    {"보석으로티켓구매200", gems, 2000, tickets, 100},
    {"골드2구매", gold, kBreakGoldBar.yield, DataController.gold2, 1},
    kBreakGoldBar,
    {"환생석교환", DataController.신보스처치수, 만, DataController.환생보석, 1},
};

bool make(const Trade& trade) {
    // Nothing is credited until the price has been taken.
    if (!state::pay(trade.pays, trade.price)) return false;
    trade.receives += trade.yield;
    return true;
}

}  // namespace

// Pass on the elements themselves: 거래소 keeps and compares their addresses, so repeats() is false
// for a copy.
std::span<const Trade> trades() {
    return kTrades;
}

bool breakGoldBar() {
    return make(kBreakGoldBar);
}

void 거래소::onFrame() {
    w_.보스처치수텍스트.text = fmt::format("현재 보스처치수: {}마리", number::grouped(DataController.신보스처치수));
    if (넘버) 교환(*넘버);
}

void 거래소::교환(const Trade& trade) {
    if (make(trade)) return;
    state::showPopup(scene(), w_.재료부족);
    연속구매정지();
}

void 거래소::open(bool opened) {
    w_.거래소판넬.setActive(opened);
    w_.정보창관련.setActive(!opened);
}

}  // namespace growth
