/*
 * Plays the boss race through its panel buttons and checks tickets, floors, hit points and
 * rewards. A run is paid for in tickets by its starting floor; kills raise the floor and a clock
 * ends the run, after which a continuous run pays again or the panel returns. With an idle start
 * the hero does not strike, so a test decides when a monster dies by writing zero to its hit
 * points, or lets the clock run out. All of this state sits in the global saved data, which tests
 * also change in mid-run.
 */
#include "bosses/race.hpp"

#include "bosses/race_monster.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "state/conventions.hpp"
#include "support/game_test.hpp"

namespace {

using bosses::kOfferedFloors;

auto& data = DataController;
Saved<int>& floorNow = DataController.보스레이스횟수;

// The base is not the floor number: a start on floor f uses f(f - 1)/2 + 1, so floor 100 has the
// base 4,951.
BigInt hitPointsOf(const BigInt& base) {
    return base * base * base * 50;
}

class BossRace : public GameTest {
protected:
    using GameTest::GameTest;

    void tap(const std::string& operation) { press("BOSS몬스터출현." + operation); }
    std::size_t monsters() const { return scene().findAll<bosses::xinbossmonster>().size(); }
    bool onThePanel() { return canPress("BOSS몬스터출현.일층선택"); }

    /// Starts a run in which the hero stands still.
    void startIdle(int row, bool continuous = false) {
        data.도끼 = 1;
        open("BOSS");
        tap("보스판넬닫기");
        wait(1);
        press("사냥시작스크립트.자동사냥중지");
        tap("보스판넬열기");
        tap(kOfferedFloors[row].choiceName);
        if (continuous) tap("연속입장");
        tap(continuous ? "보스입장" : "보스입장일회");
        frames(2);
    }
    // The next monster arrives some time after a death, so this waits until the hit points are
    // positive again. Without that, a second call could fall into the gap between two monsters.
    void kill() {
        data.보스몬스터hp = 0;
        frames(1);
        ASSERT_TRUE(waitUntil([&] { return data.보스몬스터hp > 0; }));
    }
    // Goes 0.2 seconds past the end so that the restart or reload has happened before the caller
    // looks. A failed ASSERT leaves just this helper, and the calling test goes on.
    void waitForTimeOut() {
        ASSERT_TRUE(waitUntil([&] { return data.보스타임아웃 < 0.1F; }, 16));
        wait(0.2);
    }
};

TEST_F(BossRace, ASingleRunFromEachFloorIsPaidOnceAndEndsOnAFreshPanel) {
    const std::tuple<int, int, int, int> runs[]{
        {1, 10, 1, 1}, {100, 100, 100, 4951}, {500, 500, 1, 124'751}, {1000, 1000, 1, 499'501}};
    for (int row = 0; const auto& [floor, price, model, base] : runs) {
        SCOPED_TRACE(floor);
        data.보스티켓 = 3 * price;
        startIdle(row++);
        EXPECT_TRUE(sees(fmt::format("STAGE {}", floor)) && sees("연속입장 <정지>") && sees("14초"));
        EXPECT_TRUE(seesPicture(fmt::format("monsters/monster_{}", model)));
        EXPECT_EQ(monsters(), 1);
        EXPECT_EQ(data.보스몬스터hp, hitPointsOf(base));
        EXPECT_EQ(data.보스몬스터골드보상, BigInt(base) * base * 100);

        waitForTimeOut();
        EXPECT_TRUE(onThePanel() && sees("<1층>\n소모티켓 10장"));
        // A low frame count shows that the scene was loaded anew after the time-out.
        EXPECT_LT(scene().frameCount(), 20);
        EXPECT_EQ(data.보스티켓, 2 * price);
    }
}

TEST_F(BossRace, AContinuousRunFromEachFloorStartsOverUntilTheTicketsRunOut) {
    for (int row = 0; const auto& start : kOfferedFloors) {
        SCOPED_TRACE(start.floor);
        // Enough for two entries with 5 left over: the first time-out buys the second run, and the
        // next one cannot pay and returns to the panel.
        data.보스티켓 = 2 * start.price + 5;
        startIdle(row++, true);
        const BigInt first = data.보스몬스터hp;
        waitForTimeOut();
        EXPECT_EQ(data.보스티켓, 5);
        EXPECT_TRUE(sees("연속입장 <작동>"));
        EXPECT_EQ(floorNow, start.floor);
        EXPECT_EQ(data.보스몬스터hp, first);
        EXPECT_EQ(monsters(), 1);

        waitForTimeOut();
        EXPECT_TRUE(onThePanel());
        EXPECT_EQ(data.보스티켓, 5);
    }
}

TEST_F(BossRace, AHeroClimbsUntilAFloorOutlastsItAndThenStartsOver) {
    data.데미지 = 50;
    data.보스티켓 = 20;
    open("BOSS");
    tap("연속입장");
    tap("보스입장");
    ASSERT_TRUE(waitUntil([&] { return floorNow == 3; }, 30));
    ASSERT_TRUE(waitUntil([&] { return data.보스티켓 == 0; }, 600));
    EXPECT_EQ(floorNow, 1);
    ASSERT_TRUE(waitUntil([&] { return data.보스만피기본설정 == 1; }, 0.1)) << "with the first floor's hit points";
    EXPECT_TRUE(waitUntil([&] { return data.보스진입여부 == 0; }, 600) && onThePanel());
}

TEST_F(BossRace, TheStopButtonMakesTheRunTheLast) {
    data.보스티켓 = 100;
    startIdle(0, true);
    tap("보스레이스자동정지");
    tap("보스판넬열기");
    tap("보스입장");  // no floor is chosen now
    tap("보스판넬닫기");
    waitForTimeOut();
    EXPECT_TRUE(onThePanel());
    // 100 less one price of 10: neither the entry pressed without a floor nor the time-out charged
    // again.
    EXPECT_EQ(data.보스티켓, 90);
}

TEST_F(BossRace, AFloorChosenDuringASingleRunMakesItContinuousFromThere) {
    // 10 pays for floor 1 and the remaining 100 for floor 100, so the balance lands on exactly
    // zero.
    data.보스티켓 = 110;
    startIdle(0);
    tap("보스판넬열기");
    tap("백층선택");
    tap("보스판넬닫기");
    waitForTimeOut();
    EXPECT_EQ(data.보스티켓, 0);
    EXPECT_EQ(floorNow, 100);
    EXPECT_TRUE(data.보스진입여부 == 1 && sees("연속입장 <작동>"));
}

TEST_F(BossRace, ThePanelRefusesWithoutTicketsOrAxeAndHasNoTestButton) {
    data.보스티켓 = 9;
    open("BOSS");
    tap("보스입장일회");
    EXPECT_TRUE(sees("보스 티켓이 부족합니다") && onThePanel());
    EXPECT_EQ(data.보스티켓, 9);
    EXPECT_EQ(data.보스레이스자동, 1);
    for (const char* barred : {"오백층선택", "천층선택", "테스트"}) EXPECT_ANY_THROW(tap(barred)) << barred;
}

TEST_F(BossRace, AStrongHeroClimbsAndTheModelsWrapAround) {
    player::prepareLateGame();
    open("BOSS");
    tap("백층선택");
    tap("보스입장일회");
    for (const auto& [floor, model] : {std::pair{108, 108}, {109, 1}}) {
        ASSERT_TRUE(waitUntil([&, at = floor] { return floorNow == at && monsters() == 1; }));
        EXPECT_TRUE(seesPicture(fmt::format("monsters/monster_{}", model)));
    }
}

TEST_F(BossRace, MonstersGrowWithTheRunAndLevelOutAtFloor1060) {
    data.보스티켓 = 1000;
    startIdle(3);
    while (floorNow < 1059) kill();
    // Each kill so far added the new floor number to the base, from 499,501 at floor 1000 to
    // 560,271 at floor 1059. Floor 1060 adds 1,000 instead of 1,060, giving 561,271.
    EXPECT_EQ(data.보스몬스터hp, hitPointsOf(1059 * 1060 / 2 - 999));
    kill();
    EXPECT_EQ(data.보스몬스터hp, hitPointsOf(1059 * 1060 / 2 + 1));
}

TEST_F(BossRace, AKillPaysWithItsBuffsButNotWithFever) {
    data.보스티켓 = 10;
    startIdle(0);
    data.광고골드획득5배시간 = data.광고칼경험치5배시간 = 60;  // on top of the unlimited potions
    data.업그레이드펫골드2배 = data.피버골드획득 = 2;
    data.펫골드 = 7;
    data.펫칼경험치 = 3;
    data.경험치던전시간 = 100;
    data.gold = data.몬스터경험치 = 0;
    kill();
    // Floor 1 pays 100, multiplied by 50 through the boosts, plus the pet's flat 7. Fever's 2
    // would have made it 10,007.
    EXPECT_EQ(data.gold, 5007);
    EXPECT_TRUE(sees("+5,007원"));
    // The pet's 3 is added before the doubling here, unlike its share of the gold.
    EXPECT_EQ(data.몬스터경험치, 2 * (50 + 3));
    EXPECT_EQ(data.경험치던전시간, 99);
    EXPECT_EQ(data.신보스처치수, 0);
}

TEST_F(BossRace, KillsCountAndDropFromTheFloorReached) {
    constexpr int kKills = 5000;
    data.보스티켓 = 10;
    startIdle(0);
    data.펫보석 = 1;
    data.업그레이드펫보석2배 = 2;
    const auto farm = [&](int floor) {
        data.보석 = data.환생보석 = data.신보스처치수 = 0;
        for (int kills = 0; kills < kKills; ++kills) {
            // A kill moves the floor up, so it is set back before each one and every drop is
            // rolled for the same floor.
            floorNow = floor;
            kill();
        }
    };
    farm(98);
    EXPECT_EQ(data.신보스처치수 + data.환생보석, 0);
    // A drop is 199 gems: the reached floor 99, doubled, plus the pet's 1.
    EXPECT_EQ(data.보석 % 199, 0);
    EXPECT_NEAR((data.보석 / 199).toInt(), kKills * 0.41, 120);
    farm(99);
    EXPECT_EQ(data.신보스처치수, 2 * kKills);  // the potion is in force
    data.보스처치2배적용 = 0;
    farm(999);
    EXPECT_EQ(data.신보스처치수, kKills);
    EXPECT_NEAR(data.환생보석.get().toInt(), kKills * 0.0041, 11);
}

TEST_F(BossRace, AKillInTheFrameOfTheTimeOutStaysWithTheOldRun) {
    data.보스티켓 = 20;
    startIdle(0, true);
    while (floorNow < 5) kill();
    // Both end conditions are set before the next frame runs. The kill still counts as the fifth,
    // but it must not raise the floor or the hit points of the run that starts over.
    data.보스몬스터hp = 0;
    data.보스타임아웃 = 0;
    wait(0.6);
    EXPECT_EQ(data.보스몬스터처치횟수, 5);
    EXPECT_EQ(floorNow, 1);
    EXPECT_EQ(data.보스몬스터hp, 50);
}

TEST_F(BossRace, AMonsterThatFindsTheArenaTakenDoesNotShareAKill) {
    data.보스티켓 = 10;
    startIdle(0);
    scene().find<bosses::BOSS몬스터출현>()->몬스터출현();
    // All three kinds of hit get the same value, enough for the 50 points of floor 1, so the kill
    // does not depend on the roll.
    data.데미지long최종 = data.치명타데미지long최종 = data.더블어택데미지long최종 = 50;
    kit::hitObject()(scene(), state::kStrikePoint);
    frames(1);
    EXPECT_EQ(data.보스몬스터처치횟수, 1);
}

TEST_F(BossRace, TheTopFloorEndsASingleRunWithoutAReload) {
    data.보스티켓 = 10;
    startIdle(0);
    floorNow = 1'000'000'000;
    frames(1);
    EXPECT_TRUE(onThePanel());
    EXPECT_EQ(monsters(), 0);
    EXPECT_GT(scene().frameCount(), 60);
}

TEST_F(BossRace, TheResultBannerGoesAfterThreeSeconds) {
    data.신보스처치수 = 1234;
    open("BOSS");
    wait(2.9);
    EXPECT_TRUE(sees("보스 1,234마리 처치"));
    wait(0.2);
    EXPECT_FALSE(sees("보스 1,234마리 처치"));
}

TEST_F(BossRace, TheMasterTitleFiresFromTheStartOfARun) {
    data2.마스터칭호 = 1;
    open("BOSS");
    EXPECT_FALSE(sees("마스터"));
    data.보스티켓 = 100;
    startIdle(1);
    wait(0.3);
    EXPECT_TRUE(sees("마스터"));
    EXPECT_LT(data.보스몬스터hp, hitPointsOf(4951));
}

TEST_F(BossRace, TheFightAndItsRewardListPassTheAudit) {
    for (const int row : {0, 3}) {
        data.보스티켓 = 10;
        if (row > 0) player::prepareLateGame();
        data2.마스터칭호 = 0;  // its shots would move the floor on
        startIdle(row, true);
        wait(1);
        EXPECT_EQ(player::auditScreen(*this), "");
        const std::string gems = fmt::format("보석: {}개 (확률:40%)", number::n0(floorNow));
        press("나오기숨기기.나오기버튼", "층 보상");
        EXPECT_TRUE(sees(gems));
        EXPECT_EQ(player::auditScreen(*this), "");
    }
}

using BossRaceForDevelopers = DeveloperTest;

TEST_F(BossRaceForDevelopers, TheFloorTestRunsOnCreditAndNeverEnds) {
    open("BOSS");
    press("BOSS몬스터출현.테스트");
    // Twenty seconds outlast the ordinary time limit, yet the fight goes on with tickets below
    // zero.
    wait(20);
    EXPECT_EQ(data.보스티켓, -4999);
    EXPECT_TRUE(sees("STAGE 1065") && sees("타임아웃"));
}

}  // namespace

TEST_F(BossRace, AnEmptyGoldRewardShowsNoDigits) {
    data.보스티켓 = 10;
    startIdle(0);
    data.보스몬스터골드보상 = 0;
    press("나오기숨기기.나오기버튼", "층 보상");
    frames(1);
    EXPECT_TRUE(sees("골드보상: 원\n"));
}
