/*
 * Plays the two boss fights of the hunting field, the stage boss and the survival race, by
 * pressing or running their controls and striking for exact amounts. Tickets, stage and boosts go
 * into the shared data first; the purses are emptied just before a payout, so what they hold
 * afterwards is the reward. Several tests end by checking that the field can be played again.
 */
#include "support/field_test.hpp"

namespace {

auto& data = DataController;
constexpr const char* kSummon = "보스버튼나오기숨기기.보스나오기버튼";
constexpr const char* kClaim = "스테이지.보스골드얻기";

using StageBoss = FieldTest;

TEST_F(StageBoss, IsSummonedGivenUpSummonedAgainKilledAndClaimed) {
    data.스테이지 = 3;
    data.보스티켓 = 2;
    enterField();
    EXPECT_TRUE(reads("57초후 이용가능"));
    EXPECT_FALSE(canPress(kSummon));
    wait(58);
    press(kSummon);
    EXPECT_EQ(data.보스티켓, 1);
    EXPECT_EQ(audio.music, "sounds/music_boss");
    EXPECT_FALSE(canPress("하단판넬나오기숨기기.사냥판넬나오기"));
    EXPECT_EQ(player::auditScreen(*this), "");
    strike(500);
    press("보스포기.포기하기");
    EXPECT_TRUE(reads("119초후 이용가능"));
    expectFieldIsPlayable();

    wait(120);
    data.보스티켓 = 1;
    press(kSummon);
    // The 500 struck before giving up are forgotten: the boss is back at 7500. A kill, in
    // contrast, raises the next one to 8000.
    EXPECT_TRUE(reads("7500"));
    data.골드획득증가물약 = 1;
    run("item.골드획득증가물약사용");
    data.광고골드획득5배시간 = 100;
    data.gold = data.보석 = 0;
    strike(7500);
    // Stage 3 pays 100 doubled twice, 400, and the advert makes it 2000.
    EXPECT_TRUE(reads("골드 : 2000원")) << "the advert counts, the potion does not";
    EXPECT_TRUE(reads("보석 : 3개"));
    EXPECT_EQ(player::auditScreen(*this), "");
    doubleTap(kClaim);
    EXPECT_EQ(data.gold, 2000);
    EXPECT_EQ(data.보석, 3);
    EXPECT_EQ(data.보스몬스터처치횟수, 1);
    expectFieldIsPlayable();

    wait(120);
    data.보스티켓 = 1;
    press(kSummon);
    EXPECT_TRUE(reads("8000"));
}

TEST_F(StageBoss, IsRefusedWithoutATicket) {
    data.보스티켓 = 0;
    enterField();
    wait(60);
    press(kSummon);
    EXPECT_TRUE(sees("보스티켓이 부족합니다"));
    EXPECT_TRUE(canPress(kSummon));
    expectFieldIsPlayable();
}

TEST_F(StageBoss, TheObjectLineTellsOnlyOfTheLastKill) {
    data.스테이지 = 2;
    data.보스티켓 = 10'000;
    enterField();
    // Claims before it summons, so the panel of the latest kill is still up for the checks that
    // follow.
    const auto kill = [&] {
        run(kClaim);
        run(kSummon);
        strike(4000);
    };
    while (data.보스오브젝트[2] == 0 && data.보스티켓 > 1) kill();
    EXPECT_TRUE(reads("X 1"));
    EXPECT_EQ(player::auditScreen(*this), "");
    kill();
    EXPECT_EQ(data.보스오브젝트[2], 1);
    EXPECT_FALSE(reads("X 1"));
}

TEST_F(StageBoss, TheClaimDoublesWithEachStageUpToTheLast) {
    struct Case {
        int stage;
        bool advert;
        int gold;
    };
    // Stage 20 pays 100 * 2^19 = 52,428,800, times 5 for the advert. The gems equal the stage
    // number.
    for (const auto [stage, advert, gold] : {Case{1, false, 100}, Case{20, true, 5 * 52'428'800}}) {
        data.스테이지 = stage;
        data.보스티켓 = 1;
        data.광고골드획득5배시간 = advert ? 100 : 0;
        enterField();
        run(kSummon);
        strike(BigInt::power(10, 12));
        data.gold = data.보석 = 0;
        run(kClaim);
        EXPECT_EQ(data.gold, gold) << stage;
        EXPECT_EQ(data.보석, stage);
        EXPECT_TRUE(reads(fmt::format("+{}원", gold))) << stage;
    }
}

TEST_F(StageBoss, AClaimOutsideTheTwentyStagesPaysNothingAndLeavesThePanel) {
    data.스테이지 = 4;
    data.보스티켓 = 1;
    enterField();
    run(kSummon);
    strike(16'000);
    // The stage changes between the kill and the claim, so the claim finds no reward for it; the
    // kill is not counted either.
    data.스테이지 = 0;
    data.gold = data.보석 = 0;
    run(kClaim);
    EXPECT_EQ(data.gold, 0);
    EXPECT_EQ(data.보석, 0);
    EXPECT_EQ(data.보스몬스터처치횟수, 0);
    EXPECT_TRUE(canPress(kClaim));
}

class Survival : public FieldTest {
protected:
    Survival() { enterField(); }

    void enter(int tickets = 10) {
        data.보스티켓 = tickets;
        press("나오기숨기기1.나오기버튼");
        press("보서나오기숨기기.나오기버튼");
    }
    void kill(int bosses) {
        for (int boss = 0; boss < bosses; ++boss) {
            // The hit points are read anew for each boss because they grow from stage to stage.
            // The two frames let the next boss come in before the following strike.
            strike(data.보스레이스valuehp);
            frames(2);
        }
    }
    bool resultShows() { return canPress("resultset.닫기"); }
};

TEST_F(Survival, CostsTenTickets) {
    enter(9);
    EXPECT_TRUE(sees("보스티켓이 부족합니다"));
    EXPECT_EQ(data.보스티켓, 9);
    press("나오기숨기기1.숨기기버튼");
    enter(10);
    EXPECT_EQ(data.보스티켓, 0);
    EXPECT_TRUE(reads("50000000"));
    EXPECT_EQ(player::auditScreen(*this), "");
}

TEST_F(Survival, FailsWhenAClockRunsOutAndABeatenBossThenAllowsTwentySeconds) {
    enter();
    kill(4);
    EXPECT_TRUE(reads("STAGE 5"));
    // Each boss has a quarter more than the last: 50,000,000 * 1.25^4 = 122,070,312.5, cut to a
    // whole number.
    EXPECT_TRUE(reads("122070312"));
    wait(14.8);
    EXPECT_FALSE(resultShows());
    wait(0.3);
    EXPECT_TRUE(reads("도전 실패"));
    // Four bosses were beaten, so four rewards are paid, while the saved stage is the fifth, where
    // the run ended.
    EXPECT_TRUE(reads("99,999,999원 X4"));
    EXPECT_EQ(data.보스레이스savestage, 5);
    EXPECT_EQ(player::auditScreen(*this), "");
    press("resultset.닫기");
    expectFieldIsPlayable();

    enter();
    EXPECT_TRUE(reads("STAGE 1"));
    EXPECT_TRUE(reads("19초"));
}

TEST_F(Survival, AClearPaysTwentyRewardsAndSaysSoUnlikeALossToTheLastBoss) {
    data.골드획득증가물약 = 1;
    run("item.골드획득증가물약사용");
    data.광고골드획득5배시간 = 100;
    data.gold = data.보석 = 0;
    enter();
    kill(20);
    // Potion and advert both count here, 5 * 5 = 25, unlike the stage boss's claim. The sum is
    // 49,999,999,500, too large for 32 bits.
    EXPECT_EQ(data.gold, BigInt(99'999'999) * 25 * 20);
    EXPECT_EQ(data.보석, 200);
    EXPECT_TRUE(reads("10개 X20"));
    EXPECT_EQ(data.보스레이스savestage, 20);
    press("resultset.닫기");
    expectFieldIsPlayable();

    enter();
    kill(19);
    wait(21);
    // The run ends at stage 20 this time too, so the number of rewards is what tells this loss
    // from a clear.
    EXPECT_TRUE(reads("10개 X19"));
}

TEST_F(Survival, ARunBrokenOffGoesOnFromItsStage) {
    enter();
    kill(2);
    press("보서나오기숨기기.숨기기버튼");
    // Longer than a boss's clock, which shows that a hidden race does not run out.
    wait(30);
    EXPECT_FALSE(resultShows());
    expectFieldIsPlayable();
    enter();
    EXPECT_TRUE(reads("STAGE 3"));
    // The stage is kept, but the hit points start over from the first boss's 50,000,000.
    EXPECT_EQ(data.보스레이스valuehp, 50'000'000);
}

}  // namespace
