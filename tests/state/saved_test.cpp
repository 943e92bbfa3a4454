/*
 * Checks the saved game: its keys and defaults, what stored text is accepted, how values are
 * limited, and the records that buttons keep. A read follows the store and falls back to the
 * default, and an assignment is in the store at once, so the cases change the store behind a
 * property and expect the next read to notice. The last cases cover Korean number units and the
 * hidden dungeon's amounts written with them.
 */
#include <climits>
#include <map>
#include <set>

#include "state/korean_units.hpp"
#include "support/game_test.hpp"

namespace {

using platform::store;

class SavedGame : FreshStore, public testing::Test {};

TEST_F(SavedGame, Has460PropertiesWithKeysOfTheirOwnAndReadingWritesNothing) {
    std::set<std::string> keys;
    for (const state::Property* property : state::Property::all()) {
        keys.insert(property->key());
        EXPECT_NE(property->text(), "");
        EXPECT_FALSE(store().hasKey(property->key()));
    }
    // A key used twice would shrink the set below the number of properties, so both sizes are
    // needed.
    EXPECT_EQ(state::Property::all().size(), 460);
    EXPECT_EQ(keys.size(), 460);
    for (const char* key :
         {"Gold", "GoldPerClick", "광고광고골드획득5배시간", "검정기본꼬리결제", "히든스테이지클리어30"})
        EXPECT_TRUE(keys.contains(key)) << key;
    EXPECT_EQ(DataController.칼경험치[30], 53'687'091'200);
}

TEST_F(SavedGame, AWipeBringsBackEveryDefault) {
    std::map<std::string, std::string> fresh;
    for (const state::Property* property : state::Property::all()) fresh[property->key()] = property->text();
    for (state::Property* property : state::Property::all()) {
        ASSERT_TRUE(property->setText("7")) << property->key();
        EXPECT_EQ(property->text(), "7") << property->key();
    }
    store().deleteAll();
    for (const state::Property* property : state::Property::all())
        EXPECT_EQ(property->text(), fresh[property->key()]) << property->key();
}

TEST_F(SavedGame, WritesGoStraightToTheStoreAndDeletingBringsBackTheDefault) {
    DataController.gold = BigInt::power(10, 30);
    data히든던전.히든데미지비용 = 0;
    EXPECT_EQ(store().getString("Gold"), "1" + std::string(30, '0'));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store().getInt("히든데미지비용", -1), 0);

    store().deleteKey("Gold");
    EXPECT_EQ(DataController.gold, 1);
    EXPECT_EQ(data히든던전.히든데미지비용, 0);
    store().deleteAll();
    EXPECT_EQ(data히든던전.히든데미지비용, 10);
}

TEST_F(SavedGame, WhatDoesNotParseReadsAsTheDefaultAndStaysStored) {
    // Unlike parseFloat, whole numbers take no separators; a fraction or a lone sign is refused as
    // well.
    for (const char* text : {"1 2", "1,000", "", "NaN", "1.5", "+"}) {
        store().setString("Gold", text);
        EXPECT_EQ(DataController.gold, 1) << text;
        EXPECT_EQ(store().getString("Gold"), text);
    }
    for (const char* text : {"010", " 10 ", "+10"}) {
        store().setString("Gold", text);
        EXPECT_EQ(DataController.gold, 10) << text;
    }

    // The stored type matters: an int under a key kept as text, or text under a key kept as int,
    // reads as the default even when the number would fit.
    store().setInt("Gold", 7);
    store().setString("스테이지", "7");
    store().setInt("치명타", 7);
    // One more than INT64_MAX, so it is refused and not clamped.
    store().setString("몬스터처치횟수", "9223372036854775808");
    store().setString("신자동사냥속도", "NaN");
    EXPECT_EQ(DataController.gold, 1);
    EXPECT_EQ(DataController.스테이지, 1);
    EXPECT_EQ(DataController.치명타, 1);
    EXPECT_EQ(DataController.몬스터처치횟수, 0);
    EXPECT_EQ(DataController.신자동사냥속도, 3);
    EXPECT_EQ(store().getInt("Gold"), 7);

    // The next write replaces it.
    DataController.gold = 5;
    DataController.신자동사냥속도 = 2.5F;
    EXPECT_EQ(store().getString("Gold"), "5");
    EXPECT_EQ(store().getString("신자동사냥속도"), "2.5");
    EXPECT_EQ(DataController.gold, 5);
}

TEST_F(SavedGame, FloatTextPassesThroughSevenDigitsAndFixedWidthsSaturate) {
    // Each subtraction reads the text back and writes seven digits, so rounding errors do not add
    // up and nine steps from 1 end at exactly 0.1F.
    for (int step = 0; step < 9; ++step) DataController.자동사냥속도 -= 0.1F;
    EXPECT_EQ(store().getString("자동사냥속도"), "0.1");
    EXPECT_EQ(DataController.자동사냥속도, 0.1F);
    // Without the text between the steps the tenth would end just below zero.
    DataController.자동사냥속도 -= 0.1F;
    EXPECT_EQ(store().getString("자동사냥속도"), "0");

    DataController.더블어택데미지 += BigInt::power(10, 12);
    EXPECT_EQ(DataController.더블어택데미지, INT_MAX);
}

TEST_F(SavedGame, ButtonsKeepTheirCountersUnderTheirNames) {
    state::ItemRecord item{.itemName = "mine", .startCurrentCost = 30};
    DataController.LoadItemButton(item);
    EXPECT_EQ(std::tuple(item.level, item.currentCost, item.goldPerSec, item.isPurchased), std::tuple(0, 30, 0, false));
    DataController.SaveItemButton(
        {.itemName = "mine", .level = 2, .currentCost = 90, .goldPerSec = 5, .isPurchased = true});
    DataController.LoadItemButton(item);
    EXPECT_EQ(std::tuple(item.level, item.currentCost, item.goldPerSec, item.isPurchased), std::tuple(2, 90, 5, true));

    // Buttons of one name share the keys with the same ending.
    state::PricedUpgradeRecord upgrade{{.upgradeName = "mine", .startGoldByUpgrade = 4}};
    // Level 2 and cost 90 come from the item of the same name; no upgrade gold was saved, so that
    // stays at its start of 4.
    DataController.Load업그레이드(upgrade);
    EXPECT_EQ(std::tuple(upgrade.level, upgrade.goldByUpgrade, upgrade.currentCost), std::tuple(2, 4, 90));

    // A saved true reads back as true, yet a 2 does not: the flag is no test for nonzero.
    store().setInt("mine_isPurchased", 2);
    DataController.LoadItemButton(item);
    EXPECT_FALSE(item.isPurchased);
}

TEST(KoreanUnits, WritesEveryGroupWithItsUnit) {
    // Groups are four digits wide, and a zero group below the first is written too: 100,000,001
    // gives 1억0만1. A negative amount keeps only its lowest group, so -300,000,007 becomes -7.
    const std::pair<std::int64_t, const char*> cases[]{{0, "0"},
                                                       {9999, "9999"},
                                                       {10'005, "1만5"},
                                                       {100'000'001, "1억0만1"},
                                                       {8'000'000'000'000'000'000, "800경0조0억0만0"},
                                                       {-300'000'007, "-7"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(state::koreanUnits(value), text);
    EXPECT_TRUE(state::koreanUnits(BigInt::power(10, 156)).starts_with("1하0파0타"));
    // 하 is the last unit and stands for 10^156, so the 10^9 left above it stays one long number.
    EXPECT_TRUE(state::koreanUnits(BigInt::power(10, 165)).starts_with("1000000000하0파"));

    EXPECT_EQ(state::leadingUnit(9999), "1만이하");
    EXPECT_EQ(state::leadingUnit(10'000), "만");
    EXPECT_EQ(state::leadingUnit(BigInt::power(10, 18) - 1), "십경");
    EXPECT_EQ(state::leadingUnit(BigInt::power(10, 18)), "백경이상");
}

TEST_F(SavedGame, TheHiddenDungeonsAmountsCarryEveryMultiplierIntoTheirText) {
    state::데이터변환 converter;
    converter.히든몬스터hp();
    EXPECT_EQ(converter.결과, "800경0조0억0만0");

    data히든던전.히든데미지 = 100;
    DataController.공격력5배아이템 = 5;
    DataController.피버공격력증가 = 2;
    data코스튬script.산타데미지 = 1;
    converter.히든데미지변환();
    // 100 * 5 * 2, with both boosts taken in; value must be back at 0 afterwards.
    EXPECT_EQ(converter.히든최종, 1000);
    EXPECT_EQ(converter.결과, "1000");
    EXPECT_EQ(converter.value, 0);
}

}  // namespace
