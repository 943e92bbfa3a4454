/*
 * Checks the relic panel: the order and price of its one-time steps, the results of repeated draws
 * and the texts for base and odd values. Tests write the relic's level and the purses, then press
 * the panel's operations. Draws are counted by the message shown after each press, and these
 * counts are held against the stored totals and the gems left over.
 */
#include "support/game_test.hpp"

namespace {

auto& data = DataController;
constexpr auto kDraw = "메테오구매.메테오구매버튼";

using RelicPanel = GameTest;

TEST_F(RelicPanel, ThreeLevelsAndTheShareAreBoughtInOrderAtTheirPrices) {
    // Operation, purse, price and a text that appears only once the step is bought. The rows stand
    // in the order in which they unlock.
    const std::tuple<const char*, Saved<BigInt>&, int, const char*> steps[]{
        {kDraw, data.보석, 50'000, "뽑기로"},
        {"메테오구매.메테오레벨업", data.환생보석, 50, "메테오의 진화"},
        {"메테오구매.진화구매", data.gold2, 1, "각성효과\n추가메테오\n+1"},
        {"메테오구매.메테오공유", data.환생보석, 100, "메테오의 각성(+공유)"},
    };
    open("유물");
    for (const auto& [operation, purse, price, shown] : steps) {
        SCOPED_TRACE(operation);
        // Out of turn, the other steps refuse even a full purse.
        data.환생보석 = data.gold2 = 1'000;
        // Has to follow the full purses above, because for most rows it lowers one of them again.
        purse = price - 1;
        const auto before = savedGame();
        for (const auto& other : steps) {
            // The draw stays on sale after the first row, so it is never out of turn. Comparing
            // pointers is enough here, as the table holds kDraw itself.
            if (std::get<0>(other) != kDraw) run(std::get<0>(other));
        }
        press(operation);
        EXPECT_EQ(savedGame(), before);
        EXPECT_FALSE(sees(shown));

        purse = price;
        press(operation);
        EXPECT_EQ(purse, 0);
        EXPECT_TRUE(sees(shown));
        EXPECT_EQ(canPress(operation), operation == kDraw);
        EXPECT_EQ(player::auditScreen(*this), "");
    }
    // The share is already owned, so a full price must be left alone.
    data.환생보석 = 100;
    run("메테오구매.메테오공유");
    EXPECT_EQ(data.환생보석, 100);
    EXPECT_EQ(data2.메테오보유여부, 3);
    EXPECT_TRUE(seesPicture("items/relic_3") && !seesPicture("items/relic_2"));
}

TEST_F(RelicPanel, DrawsImproveWhatTheyTellAndRefundAtTheLimits) {
    constexpr int kDraws = 1'200;
    data2.메테오보유여부 = 2;
    // One below the limit: a single gold result still counts, and later ones report the maximum
    // instead.
    data2.메테오골드획득 = 999'999'999'999;
    data.보석 = 50'000 * kDraws;
    open("유물");
    std::map<std::string, int> seen;
    for (int draw = 0; draw < kDraws; ++draw) {
        press(kDraw);
        for (const char* result : {"메테오딜레이 -0.1초", "메테오딜레이 <MAX>", "MAX MP +1", "꽝!!", "MP소모율 -1",
                                   "초당 MP회복률 +0.1", "추가골드획득량 +", "골드획득량 <MAX>"})
            seen[result] += sees(result) ? 1 : 0;
    }
    // 28 draws of 0.1 seconds take the delay of 3 seconds down by 2.8, after which the result
    // turns into a refund.
    EXPECT_EQ(seen["메테오딜레이 -0.1초"], 28);
    EXPECT_TRUE(sees("발사딜레이: 3초 (-2.8초)"));
    EXPECT_EQ(seen["추가골드획득량 +"], 1);
    // The gold shown is the stored amount times the relic's level, here 2.
    EXPECT_TRUE(sees(number::grouped(data2.메테오골드획득 * 2) + "원"));
    EXPECT_TRUE(sees(fmt::format("MAX MP: 100 (+{})", seen["MAX MP +1"])));
    EXPECT_EQ(data2.메테오꽝, seen["꽝!!"]);
    EXPECT_EQ(data2.메테오mp소모, seen["MP소모율 -1"]);
    EXPECT_NEAR(data2.메테오mp회복률, seen["초당 MP회복률 +0.1"] * 0.1, 0.01);
    // The purse paid for all draws exactly, so what remains is refunds: the full 50,000 at a limit
    // and half for a blank.
    EXPECT_EQ(data.보석, 50'000 * (seen["메테오딜레이 <MAX>"] + seen["골드획득량 <MAX>"]) + 25'000 * seen["꽝!!"]);
    // Six equally likely results give about 200 each. The standard deviation is about 13, so 50
    // leaves wide room for chance. The delay is left out because its count is split between two
    // messages.
    for (const char* result : {"MAX MP +1", "꽝!!", "MP소모율 -1", "초당 MP회복률 +0.1", "골드획득량 <MAX>"})
        EXPECT_NEAR(seen[result], kDraws / 6, 50) << result;
}

TEST_F(RelicPanel, TellsTheBaseValuesAndRefusesADrawOneGemShortOrAtANegativeLevel) {
    open("유물");
    EXPECT_TRUE(
        sees("\n발사딜레이: 3초 (-0.0초)\nMAX MP: 100 (+0)\n초당 MP회복률: 1 (+0)\nMP소모: 20 (-0)\n"
             "히트시 추가골드획득: +원\n(추가골드획득 = 추가골드획득 * LV)\n\n꽝 당첨: 0번\n"));

    data2.메테오보유여부 = 1;
    data2.메테오mp회복률 = 0.3F;
    data2.메테오골드획득 = 1'234;
    data.보석 = 49'999;
    frames(1);
    EXPECT_TRUE(sees("초당 MP회복률: 1 (+0.3)"));
    EXPECT_TRUE(sees("히트시 추가골드획득: +1,234원"));
    auto before = savedGame();
    press(kDraw);
    EXPECT_EQ(savedGame(), before);
    EXPECT_TRUE(sees("재료가 부족합니다"));

    // A level below 0, which only the developer's controls can write, buys and draws nothing and tells nothing.
    data2.메테오보유여부 = -1;
    data.보석 = 50'000;
    // Lets the message of the refused draw disappear, since the last check wants none on the
    // screen.
    wait(1);
    before = savedGame();
    press(kDraw);
    EXPECT_EQ(savedGame(), before);
    EXPECT_FALSE(sees("재료가 부족합니다"));
}

}  // namespace
