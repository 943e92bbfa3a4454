/*
 * Drives the hidden dungeon shop by pressing its buttons and reading back both the screen and the
 * saved fields. Balances are written straight into the global game data, so a case can pick the
 * exact amounts on either side of a price.
 */
#include "support/game_test.hpp"

namespace {

auto& hidden = data히든던전;

using HiddenShop = GameTest;
using HiddenShopForDevelopers = DeveloperTest;

TEST_F(HiddenShop, SellsALevelForTheWholePriceOrNotAtAll) {
    open("hiddenshop");
    for (const auto& [pieces, gems] : {std::pair{9, 20}, {10, 19}}) {
        hidden.히든보조조각 = pieces;
        DataController.환생보석 = gems;
        const auto before = savedGame();
        for (const char* purchase : {"히든샵.히든업그레이드", "히든샵.히든강화권업그레이드"}) {
            press(purchase);
            EXPECT_TRUE(sees("재료가 부족합니다"));
            wait(1);
        }
        EXPECT_EQ(savedGame(), before);
    }
    DataController.환생보석 = 20;
    press("히든샵.히든업그레이드");
    for (const char* text : {"+98경7654조3210억9876만5432", "현재 보조조각: 0개", "현재 환생보석: 0개", "조각 11개",
                             "환생석 22개", "Lv 1\n강화시 데미지: \n197경5308조6421억9753만864"}) {
        EXPECT_TRUE(sees(text)) << text;
    }
}

TEST_F(HiddenShop, PriceGrowsByTheLevelOnPaidLevelsUntilItsDoubleFillsAnInt) {
    hidden.히든보조조각 = DataController.환생보석 = 10'000'000'000;
    hidden.히든강화권 = 1;
    open("hiddenshop");
    // The price starts at 10. Paid level one adds 1 for 11, the ticket level adds nothing, and
    // paid level three adds 3 for 14.
    press("히든샵.히든업그레이드");
    press("히든샵.히든강화권업그레이드");
    EXPECT_EQ(hidden.히든데미지비용, 11);
    EXPECT_TRUE(sees("현재 강화권: 0장"));
    press("히든샵.히든업그레이드");
    EXPECT_EQ(hidden.히든데미지비용, 14);
    EXPECT_EQ(hidden.히든데미지, BigInt(987'654'321'098'765'432) * 3);

    // Level four would add 4, but twice 1,073,741,826 exceeds an int. The price stops at
    // 1,073,741,823, whose double is 2,147,483,646.
    hidden.히든데미지비용 = 1'073'741'822;
    press("히든샵.히든업그레이드");
    EXPECT_EQ(hidden.히든데미지비용, 1'073'741'823);
    EXPECT_TRUE(sees("환생석 21억4748만3646개"));
}

TEST_F(HiddenShopForDevelopers, GrantsAMillionOfEachAndWipesTheGame) {
    open("hiddenshop");
    const auto fresh = savedGame();
    // Gold lies outside the shop, so the wipe is shown to reach further than the shop's own
    // balances.
    DataController.gold = 500;
    press("히든샵.보조조각업");
    for (const char* text : {"강화권: 100만0장", "보조조각: 100만0개", "환생보석: 100만0개"}) EXPECT_TRUE(sees(text));
    press("히든샵.초기화");
    EXPECT_EQ(savedGame(), fresh);
    EXPECT_TRUE(sees("현재 강화권: 0장"));
}

}  // namespace
