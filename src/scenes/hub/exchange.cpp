/*
 * Builds the exchange dialog from the list of trades. The script is attached first, because the
 * buttons in the rows call it. Two lists then go into the same rectangle, one for single and one
 * for continuous trades, and the tab script is handed both along with their buttons. Prices and
 * yields take icon, unit and colour from one currency table, and each row's refresh compares the
 * live purse with the price.
 */
#include "scenes/hub/exchange.hpp"

#include <algorithm>

#include "growth/exchange.hpp"
#include "hub/panel_switches.hpp"
#include "scenes/kit/page.hpp"
#include "state/korean_units.hpp"

namespace scenes::village {
namespace {

using namespace kit;
using growth::Trade;
using growth::거래소;

struct Currency {
    const Saved<BigInt>* purse;
    const char *name, *icon, *unit;
    Color tone;
};

// Finds the entry by the address of the purse, not by its amount, so purses with equal contents
// stay apart. A currency used in a trade needs an entry in the table, because the search result is
// dereferenced directly.
const Currency& currencyOf(const Saved<BigInt>& purse) {
    static constexpr Currency kCurrencies[]{
        {&DataController.gold, "골드", "icons/gold", "원", color::gold},
        {&DataController.gold2, "금괴", "icons/gold_bar", "개", color::gold},
        {&DataController.보석, "보석", "icons/gem", "개", color::gem},
        {&DataController.보스티켓, "보스티켓", "icons/ticket", "장", color::ticket},
        {&DataController.환생보석, "환생보석", "icons/rebirth_gem", "개", color::rebirth},
        {&DataController.신보스처치수, "보스처치수", "icons/boss_kill", "마리", color::text},
    };
    return *std::ranges::find(kCurrencies, &purse, &Currency::purse);
}

/// Korean units without the empty groups at the end: "500억".
std::string roundAmount(std::int64_t value) {
    std::string text = state::koreanUnits(value);
    // Each pass cuts one empty group of four digits, then moves to the next. 50,000,000,000 loses
    // "0" and becomes 5,000,000, loses "0만" and becomes 500, then stops at "500억". The sizes are
    // bytes, so a multi-byte unit goes together with its zero.
    for (const char* empty : {"0", "0만", "0억", "0조"}) {
        if (value % 10'000 != 0) break;
        text.resize(text.size() - std::string_view(empty).size());
        value /= 10'000;
    }
    return text;
}

void addAmount(Object& row, float left, const Saved<BigInt>& purse, std::int64_t value) {
    const Currency& currency = currencyOf(purse);
    amount(row, {left, 22, 212, 64}, currency.icon, style::body.sized(28).in(currency.tone)).text =
        roundAmount(value) + currency.unit;
}

// The tap handler and the refresh keep references to the trade and the script, so both must
// outlive the row.
void addTradeButton(Object& row, 거래소& exchange, const Trade& trade, bool continuous) {
    Button& made = button(row, {494, 6, 122, 98}, continuous ? "연속" : "교환", Look::gem);
    if (continuous) {
        made.onTap({fmt::format("거래소.{}", trade.continuousName), [&] { exchange.연속교환(trade); }});
    } else {
        made.onTap({fmt::format("거래소.{}", trade.name), [&] { exchange.교환(trade); }});
    }
    Object& ring = card(row, row.area(), plate::chosen);
    row.refresh = [&made, &ring, &exchange, &trade] {
        // Holding exactly the price is enough. Only the colours depend on this: a tap still
        // reaches the script, which has its own refusal popup.
        const bool affordable = trade.pays >= trade.price;
        made.plate->fill = affordable ? color::gem : color::raised;
        made.caption->color = affordable ? color::ink : color::text;
        ring.setActive(exchange.repeats(trade));
    };
}

/// The trades under a heading for each pair of currencies.
Object& addTrades(Object& body, 거래소& exchange, bool continuous) {
    ui::ScrollList& rows = list(body, {0, 104, 640, 784});
    float top = 0;
    std::string heading;
    for (const Trade& trade : growth::trades()) {
        if (continuous && !trade.continuousName) continue;
        const auto pair = fmt::format("{} → {}", currencyOf(trade.pays).name, currencyOf(trade.receives).name);
        // `std::exchange` stores the new pair and returns the previous one, so a heading appears
        // where the pair changes, and before the first row. Trades of one pair must stand together
        // in the list, or their heading repeats.
        if (std::exchange(heading, pair) != pair) {
            label(rows.content(), {12, top + 4, 600, 40}, heading, style::heading.sized(26).left());
            top += 48;
        }
        Object& row = card(rows.content(), {0, top, 626, 112});
        addAmount(row, 12, trade.pays, trade.price);
        picture(row, {229, 36, 36, 36}, "icons/next");
        addAmount(row, 270, trade.receives, trade.yield);
        addTradeButton(row, exchange, trade, continuous);
        top += 118;
    }
    return rows;
}

}  // namespace

void fillExchange(const Dialog& frame, Object& information) {
    Scene& scene = information.scene();
    // The currencies stay bright above it.
    frame.root.box.y = kCurrencyBarHeight;
    frame.body.parent()->box.y = 8;

    Object& footer = card(frame.body, {0, 896, 640, 104}, plate::well);
    picture(footer, {12, 24, 56, 56}, "icons/boss_kill");
    auto& exchange = frame.root.attach<거래소>({
        .거래소판넬 = frame.root,
        .정보창관련 = information,
        .재료부족 = refusal("재료가 부족합니다", "icons/cost"),
        .보스처치수텍스트 = label(footer, {78, 6, 390, 92}, "", style::small.left().wrapping()),
    });
    // A tap on the currencies opens it too.
    scene.screen().add(Rect{0, 0, platform::kScreen.w, kCurrencyBarHeight}).onTap(OPERATION(exchange, 거래소판넬열기));
    frame.close.onTap(OPERATION(exchange, 거래소판넬닫기));
    button(footer, {476, 4, 160, kTouch}, "정지", Look::danger, "icons/stop").onTap(OPERATION(exchange, 연속구매정지));

    Button& single = button(frame.body, {0, 0, 316, kTouch}, "1회 교환", Look::quiet, "icons/exchange");
    Button& continuous = button(frame.body, {324, 0, 316, kTouch}, "연속 교환", Look::quiet, "icons/repeat");
    auto& tabs = scene.attach<hub::메뉴나오기숨기기>(
        {addTrades(frame.body, exchange, false), addTrades(frame.body, exchange, true), single, continuous});
    // The refresh takes the selected look from the tab's own colour: the default value gives a
    // gold outline. The pointer is captured by value, since the loop variable is gone by then.
    for (Button* tab : {&single, &continuous})
        tab->refresh = [tab] { tab->plate->outlineColor = tab->color == Color{} ? color::gold : color::ink; };
    single.onTap(OPERATION(tabs, 일회버튼));
    continuous.onTap(OPERATION(tabs, 연속버튼));
}

}  // namespace scenes::village
