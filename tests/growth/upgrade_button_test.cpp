/*
 * Exercises the rows of the first enhancement tier, by single presses and by continuous runs. The
 * fixture opens the screen, and the tests set purses and stats, press a row or start a run and let
 * frames pass. A run buys during its starting press and then once a frame, so frame counts
 * translate directly into purchases. Gold rows end their run at a shortage, a chance row waits,
 * and reaching a cap closes the row.
 */
#include "support/game_test.hpp"

namespace {

class FirstTierRows : public GameTest {
protected:
    FirstTierRows() { open("강화"); }
    state::MainData& data = DataController;
};

TEST_F(FirstTierRows, EachRowChargesItsPriceAndRefusesOneShort) {
    data.데미지 = data.치명타데미지 = 100;
    data.더블어택데미지 = 100;
    data.일반데미지level = data.치명타데미지level = data.더블어택데미지level = 2;
    // Row, purse, price, stat and its text afterwards. At damage 100 the gold prices are 2, 3 and
    // 4 times the stat, and at level 2 the gains are 40, 30 and 20 times the level, giving 180,
    // 160 and 140.
    const std::tuple<const char*, Saved<BigInt>&, int, const state::Property&, const char*> rows[]{
        {"일반데미지", data.gold, 200, data.데미지, "180"},
        {"치명타데미지", data.gold, 300, data.치명타데미지, "160"},
        {"더블어택데미지", data.gold, 400, data.더블어택데미지, "140"},
        {"치명타확률", data.보석, 100, data.치명타, "1.5"},
        {"더블어택확률", data.보석, 500, data.더블어택확률, "1.5"},
        {"자동사냥속도", data.보석, 10, data.자동사냥속도, "0.9"}};
    for (const auto& [name, purse, price, stat, after] : rows) {
        purse = price - 1;
        // Gives the row a frame to take in the new purse before the snapshot.
        frames(1);
        const auto before = savedGame();
        press(fmt::format("UpgradeButton.{}", name));
        EXPECT_EQ(savedGame(), before) << name;
        purse = price;
        press(fmt::format("UpgradeButton.{}", name));
        EXPECT_EQ(purse, 0) << name;
        EXPECT_EQ(stat.text(), after) << name;
    }
    // The same rules at level 3: a gain of 40 * 3 = 120 and a price of 2 * 180 = 360.
    EXPECT_TRUE(sees("180(+120)\n비용 360원") && sees("\n1.5% ->2% (+0.5%)") && sees("\n1.5 % ->2% (+0.5%)") &&
                sees("0.9초\n"));
    EXPECT_EQ(platform::store().getInt("강화_level"), 6);  // critical damage does not count
}

TEST_F(FirstTierRows, AFreshPanelShowsNoGainYetAndAChanceRunOutlastsItsShortage) {
    for (const char* text : {"1(+0)\n비용 2원", "\n1% ->1.5% (+0.5%)", "\n1 % ->1.5% (+0.5%)", "1초\n",
                             "연속강화\n강화이후 중지를 눌러주세요"})
        EXPECT_TRUE(sees(text)) << text;
    data.gold = 2;
    press("UpgradeButton.일반데미지");
    // The first purchase starts from level 0 and adds 40 * 0, so only the level and the offered
    // gain change.
    EXPECT_TRUE(sees("1(+40)\n비용 2원"));

    // Unlike the gold rows, a chance row that cannot be paid for leaves the run on.
    data.보석 = 99;
    press("기본데미지연속강화.치명타확률자동시작");
    frames(3);
    EXPECT_EQ(data.일반데미지자동여부, 4);
    EXPECT_EQ(data.보석, 99);
    EXPECT_TRUE(sees("재료가 부족합니다"));
    // The missing gem arrives and the run goes on without being started again.
    data.보석 = 100;
    frames(1);
    EXPECT_EQ(data.치명타, 1.5F);
}

TEST_F(FirstTierRows, AContinuousRunBuysOnceAFrameUntilTheGoldRunsOut) {
    // The prices of three purchases. The damage goes 1, 1, 41, 121, and twice the damage before
    // each makes 2, 2 and 82.
    data.gold = 2 + 2 + 82;
    EXPECT_FALSE(canPress("기본데미지연속강화.자동정지")) << "nothing runs that it could stop";
    press("기본데미지연속강화.자동시작");
    frames(2);
    EXPECT_TRUE(sees("기본공격력 강화\n누적강화비용: 86 (3회)"));
    EXPECT_TRUE(canPress("기본데미지연속강화.자동정지"));
    // The purse is empty now; this frame meets the shortage and ends the run.
    frames(1);
    EXPECT_EQ(data.데미지, 121);
    EXPECT_EQ(data.일반데미지자동여부, 0);
    EXPECT_TRUE(sees("부족") && sees("연속강화\n강화이후 중지를 눌러주세요"));
    EXPECT_FALSE(canPress("기본데미지연속강화.자동정지"));
}

TEST_F(FirstTierRows, RunsStopAtTheCapAndTheRowTurnsToMax) {
    data.gold = data.보석 = BigInt::power(10, 15);
    data.더블어택데미지 = 1'999'999'999;
    // The gain would be 20 * 10,000,000, far past the cap, so the result must be cut to exactly
    // 2,000,000,000.
    data.더블어택데미지level = 10'000'000;
    press("기본데미지연속강화.더블어택자동시작");
    EXPECT_EQ(data.더블어택데미지, 2'000'000'000);
    press("기본데미지연속강화.치명타확률자동시작");
    // From 1 to 200 in halves takes 398 purchases, which at one a frame fits into ten seconds.
    wait(10);
    EXPECT_EQ(data.치명타, 200);
    // Nine steps of 0.1 take the interval from 1 second to its floor of 0.1.
    for (int step = 0; step < 9; ++step) press("UpgradeButton.자동사냥속도");
    for (const char* row : {"UpgradeButton.더블어택데미지", "UpgradeButton.치명타확률", "UpgradeButton.자동사냥속도"})
        EXPECT_FALSE(canPress(row)) << row;
    EXPECT_TRUE(canPress("UpgradeButton.일반데미지"));
}

TEST_F(FirstTierRows, EachRowTurnsToMaxAtItsOwnCeilingAndTheCriticalOneSaysSoAtTheTop) {
    const std::pair<const char*, std::function<void()>> rows[]{
        {"일반데미지", [this] { data.데미지 = 2'000'000'000; }},
        {"더블어택데미지", [this] { data.더블어택데미지 = 2'000'000'000; }},
        {"더블어택확률", [this] { data.더블어택확률 = 200; }},
        {"치명타확률", [this] { data.치명타 = 200; }},
        {"치명타데미지", [this] { data.치명타데미지 = 2'000'000'000; }}};
    for (const auto& [row, reachCeiling] : rows) {
        const std::string operation = fmt::format("UpgradeButton.{}", row);
        EXPECT_TRUE(canPress(operation)) << row;
        EXPECT_FALSE(sees("1차 강화레벨: MAX")) << row;
        reachCeiling();
        frames(1);
        EXPECT_FALSE(canPress(operation)) << row;
    }
    EXPECT_TRUE(sees("1차 강화레벨: MAX"));
}

TEST_F(FirstTierRows, ARunPaysNothingMoreOnceATapHasReachedTheCap) {
    data.gold = BigInt::power(10, 15);
    press("기본데미지연속강화.자동시작");
    data.데미지 = 1'999'999'999;
    const BigInt before = data.gold;
    press("UpgradeButton.일반데미지");
    // Twice 1,999,999,999, paid once. A second payment would mean that the run had bought again at
    // the cap.
    EXPECT_EQ(before - data.gold, 3'999'999'998);
    EXPECT_EQ(data.일반데미지자동여부, 0);
}

}  // namespace
