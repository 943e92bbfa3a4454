/*
 * Plays the enhancement screen through named button presses, holds and passing frames, then
 * compares the saved numbers and the shown texts with exact prices and gains. The fixture's
 * openers write a tier's state first and open the tab afterwards, so a test starts from a known
 * level and damage. Tests share the saved data through one reference and refill purses between
 * presses. Where an action must be refused, snapshots of the whole save before and after it have
 * to be equal, which also catches a price taken by half.
 */
#include "combat/final_damage.hpp"
#include "support/game_test.hpp"

namespace {

auto& data = DataController;

class Enhancements : public GameTest {
protected:
    void openTab(int tier) {
        open("강화");
        press(fmt::format("강화버튼.강화{}", tier));
    }
    void openSecondTier(int level, int damage) {
        // Zero marks the tier as bought; while it is locked the step button cannot be pressed.
        data.강화2차 = 0;
        data.강화2차level = level;
        data.데미지2차 = damage;
        openTab(2);
    }
    /// A step then costs 4,000,000,000 gold.
    void openThirdTier(const BigInt& level) {
        // This comes first so that nothing it saves can overwrite the level, damage and gold bars
        // set next. The damage held is part of the gold price, so it has to be 0 for the round
        // 4,000,000,000.
        player::prepareLateGame();
        data.강화3차level = level;
        data.데미지3차 = data.gold2 = 0;
        openTab(3);
    }
    // The pointer has to rest on the button itself, so the button is scrolled into view and held
    // at its centre on the screen.
    void holdSecondTier(double seconds) { hold(scrollTo("연속강화.OnPointerDown").screenBox().centre(), seconds); }
};

TEST_F(Enhancements, AllSixConditionsOpenTheThirdTier) {
    data.gold = data.보석 = BigInt::power(10, 20);
    open("강화");
    const std::pair<const char*, int> runs[]{{"자동시작", 1},
                                             {"치명타자동시작", 2},
                                             {"더블어택자동시작", 3},
                                             {"더블어택확률자동시작", 5},
                                             {"치명타확률자동시작", 6}};
    // Condition 4 is absent because the second tier's run meets it further down. Until then the
    // third tier's step button must stay closed.
    for (const auto& [start, condition] : runs) {
        press(std::string("기본데미지연속강화.") + start);
        ASSERT_TRUE(waitUntil([at = condition] { return data.강화3차조건[at] == 1; }, 300)) << start;
    }
    EXPECT_TRUE(sees(fmt::format("LEVEL\n{}", data.치명타데미지level)));

    // Damage left over in a tier that is not open yet must be wiped when its tab is shown.
    data.데미지3차 = 5;
    press("강화버튼.강화3");
    EXPECT_EQ(data.데미지3차, 0);
    EXPECT_TRUE(sees("더블어택확률 조건 <완성>"));
    EXPECT_FALSE(sees("강화2차 조건 <완성>"));
    EXPECT_FALSE(canPress("강화3차.강화버튼"));

    press("강화버튼.강화2");
    press("강화2차script.강화2차구매");
    press("강화2차script.연속강화2차");
    ASSERT_TRUE(waitUntil([] { return data.강화3차조건[4] == 1; }, 300));
    press("강화버튼.강화3");
    EXPECT_TRUE(sees("4,000,000,000원"));
    press("강화3차.강화버튼");
    press("강화3차.강화버튼");
    // A step adds 100 times the level it starts from: nothing at level 0, then 100 at level 1,
    // with 200 on offer at level 2.
    EXPECT_TRUE(sees("LV: 2\n공격력: 100(+200)"));
}

TEST_F(Enhancements, SecondTierIsUnlockedForGemsAndStepsForGold) {
    data.보석 = 9'999;
    // Pays for exactly two steps. The gold price is three times the damage, 3 * 1 + 3 * 21 = 66,
    // and the gain is 20 times the level, so the damage goes 1, 21, 61. The unlock takes all the
    // gems, so these low levels must ask for none.
    data.gold = 66;
    openTab(2);
    EXPECT_EQ(data.데미지2차, 0);
    press("강화2차script.강화2차구매");
    EXPECT_EQ(data.보석, 9'999);
    EXPECT_FALSE(canPress("강화2차script.강화버튼"));

    data.보석 = 10'000;
    press("강화2차script.강화2차구매");
    EXPECT_FALSE(canPress("강화2차script.강화2차구매"));
    press("강화2차script.강화버튼");
    EXPECT_TRUE(sees("LV: 2\n공격력: 21(+40)"));
    press("강화2차script.강화버튼");
    EXPECT_EQ(data.데미지2차, 61);
    EXPECT_EQ(data.gold + data.보석, 0);
}

TEST_F(Enhancements, SecondTierTakesBothPricesOrNeither) {
    openSecondTier(29, 1'000'000'000);
    // One gold short, then one gem short: the purse that would suffice must stay whole as well.
    for (const auto& [gold, gems] : {std::pair{2'999'999'999, 2}, {3'000'000'000, 1}}) {
        data.gold = gold;
        data.보석 = gems;
        const auto before = savedGame();
        press("강화2차script.강화버튼");
        holdSecondTier(0.1);
        EXPECT_EQ(savedGame(), before);
        EXPECT_TRUE(sees("재료가 부족합니다"));
    }
    // A run that has failed stays stopped, whatever comes in later.
    press("강화2차script.연속강화2차");
    // The 3,000,000,000 gold of the last case is still there, so both prices are now met and only
    // the stopped run keeps the level at 29.
    data.보석 = 2;
    frames(3);
    EXPECT_EQ(data.강화2차level, 29);
    press("강화2차script.강화버튼");
    // The gain is 20 * 29 = 580.
    EXPECT_EQ(data.데미지2차, 1'000'000'580);
    EXPECT_EQ(data.gold + data.보석, 0);
}

TEST_F(Enhancements, SecondTierRepeatsOnlyWhileHeldAndPaysNothingPastTheCap) {
    data.gold = data.보석 = BigInt::power(10, 15);
    openSecondTier(1, 1);
    holdSecondTier(0.5);
    const int level = data.강화2차level;
    // Half a second is about 30 frames at one step a frame, so level 1 becomes 31, give or take a
    // frame.
    EXPECT_NEAR(level, 31, 1);
    frames(10);
    EXPECT_EQ(data.강화2차level, level);

    // The run and the held button together, whichever of them takes the last step.
    for (int steps = 3; steps <= 6; ++steps) {
        // A step at level 10,000 adds 200,000 and later ones slightly more. With 3 steps, two add
        // 400,020 of the 600,000 missing and the third is cut off at the cap, so a fourth level
        // would mean a step paid for nothing.
        openSecondTier(10'000, combat::kStatCap - steps * 200'000);
        press("강화2차script.연속강화2차");
        holdSecondTier(0.5);
        EXPECT_EQ(data.강화2차level, 10'000 + steps);
        EXPECT_EQ(data.데미지2차, combat::kStatCap);
        EXPECT_TRUE(sees("MAX"));
        EXPECT_FALSE(canPress("강화2차script.강화버튼") || canPress("연속강화.OnPointerDown"));
    }
}

TEST_F(Enhancements, ThirdTierStepsSinglyTenfoldAndContinuously) {
    openThirdTier(5);
    const BigInt gold = data.gold, gems = data.보석;
    // The tenfold step takes its gain and prices from the starting level: 10 * 5 * 100 = 5,000
    // damage.
    press("강화3차.강화버튼10");
    EXPECT_TRUE(sees("LV: 15\n공격력: 5,000(+1500)"));
    press("강화3차.강화버튼");
    // Ten steps at 4,000,000,000 with no damage, then one at 4,000,000,000 plus the 5,000 damage
    // now held.
    EXPECT_EQ(gold - data.gold, 44'000'005'000);
    // A step costs 100 gems plus a tenth of the level, rounded down: 10 * 100 at level 5, then 101
    // at level 15.
    EXPECT_EQ(gems - data.보석, 1'101);

    for (const auto& [start, aFrame] : {std::pair{"강화3차.연속강화3차", 1}, {"강화3차.연속강화3차10배속", 10}}) {
        press(start);
        // Read after the press, so that steps bought during the press itself are not counted among
        // the 7 frames.
        const BigInt level = data.강화3차level;
        frames(7);
        EXPECT_EQ(data.강화3차level - level, 7 * aFrame);
        press("강화3차.연속강화중지");
        const auto stopped = savedGame();
        frames(3);
        EXPECT_EQ(savedGame(), stopped);
    }
}

TEST_F(Enhancements, ThirdTierChangesAGoldBarOnlyForMissingGold) {
    openThirdTier(0);
    data.gold = 3'999'999'999;
    const auto before = savedGame();
    // Without a gold bar to change, the run must not even start, so its button stays open.
    press("강화3차.연속강화3차");
    EXPECT_EQ(savedGame(), before);
    EXPECT_TRUE(canPress("강화3차.연속강화3차"));

    data.gold2 = 3;
    // The press only changes a bar into 10^18 gold; the step itself needs another press.
    press("강화3차.강화버튼");
    EXPECT_EQ(data.gold, 1'000'000'003'999'999'999);
    EXPECT_EQ(data.강화3차level, 0);

    // Gold is plentiful now and only a gem is missing, which must not cost a bar.
    data.보석 = 99;
    press("강화3차.강화버튼");
    EXPECT_EQ(data.gold2, 2);
    EXPECT_EQ(data.강화3차level, 0);

    // A step that leaves too little for another changes one at once.
    data.보석 = 100;
    data.gold = 4'000'000'000;
    press("강화3차.강화버튼");
    EXPECT_EQ(data.강화3차level, 1);
    EXPECT_EQ(data.gold2, 1);
}

TEST_F(Enhancements, ThirdTierGemPriceGrowsPastThirtyTwoBits) {
    openThirdTier(50'000'000'000);
    // A tenth of 50,000,000,000 plus 100 is 5,000,000,100.
    EXPECT_TRUE(sees("5000000100개"));
}

TEST_F(Enhancements, ThirdTierHeadStartIsSoldOnceAndOpensNothing) {
    data.보석 = 20'000;
    openTab(3);
    press("강화3차.강화3차구매");
    EXPECT_EQ(data.보석, 10'000);
    EXPECT_EQ(data.강화3차level, 1);
    // Level 1 has been bought, but the six conditions are still unmet, so stepping stays closed.
    EXPECT_FALSE(canPress("강화3차.강화3차구매") || canPress("강화3차.강화버튼"));
}

TEST_F(Enhancements, SpeedTakesOneHundredAndFiftyStepsAtTwoPrices) {
    constexpr auto kBuy = "자동사냥비용.자동사냥비용버튼";
    data.보석 = 999'999;
    open("강화");
    press(kBuy);
    EXPECT_TRUE(sees("300% ->310%"));
    EXPECT_EQ(data.보석, 999'999);

    // Exactly the whole way: 50 steps at 1,000,000 and 100 at 10,000,000.
    data.보석 = 1'050'000'000;
    for (int step = 0; step < 150; ++step) {
        ASSERT_TRUE(sees(step < 50 ? "100만개" : "1000만개")) << step;
        press(kBuy);
    }
    EXPECT_EQ(data.보석, 0);
    EXPECT_TRUE(sees("LV\n150"));
    EXPECT_FALSE(canPress(kBuy));
}

TEST_F(Enhancements, EveryTabAndPagePassesTheAudit) {
    std::vector<std::string> way{"강화버튼.강화2", "강화버튼.강화3", "데미지넘버.데미지공식", "데미지넘버.비용안내",
                                 "데미지넘버.공통삭제"};
    for (const bool late : {false, true}) {
        if (late) {
            player::prepareLateGame();
            // The list keeps these two for the second pass, which therefore walks the first pass's
            // way and then the price panel.
            way.insert(way.end(), {"비용안내.비용판넬나오기", "비용안내.비용판넬닫기"});
        }
        open("강화");
        for (const std::string& operation : way) {
            press(operation);
            EXPECT_EQ(player::auditScreen(*this), "") << operation;
        }
        EXPECT_TRUE(canPress("강화버튼.강화1"));
    }
}

using LockedAgain = DeveloperTest;

TEST_F(LockedAgain, TheSecondTierKeepsItsLevelButNotItsDamage) {
    data.강화2차 = data.강화3차 = 0;
    data.강화2차level = 25;
    data.데미지2차 = 5'000;
    open("강화");
    press("강화버튼.강화2");
    press("강화2차script.강화2차숨기기");
    frames(1);
    EXPECT_EQ(data.데미지2차, 0);
    // Locking wipes the damage only; the level outlives it and the tier goes back on sale.
    EXPECT_EQ(data.강화2차level, 25);
    EXPECT_TRUE(canPress("강화2차script.강화2차구매"));
    EXPECT_FALSE(canPress("강화2차script.강화버튼"));

    press("강화버튼.강화3");
    EXPECT_FALSE(canPress("강화3차.강화3차구매"));
    press("강화3차.강화2차숨기기");
    EXPECT_TRUE(canPress("강화3차.강화3차구매"));
}

}  // namespace
