/*
 * Plays the final boss from the entry fee through the fight to the chest, and then the checks that
 * touches trigger in three lairs. The boss's life is saved in two numbers: 최종보스피1 holds the hit
 * points of the current bar and 최종보스피2 the bars left. Tests set them to put the fight near the
 * point they need, then strike or let the hero fight. The chest draws the title and pays its
 * rewards over about fifty seconds, so waits of 51 seconds cover a whole payout.
 */
#include "bosses/final_boss.hpp"

#include <set>

#include "support/lair_test.hpp"

namespace {

using bosses::kFinalBossBar;

class FinalBoss : public LairTest {
protected:
    void enterHall() {
        data.보스티켓 = 100'000;
        data.환생보석 = 1;
        open("BOSS2");
        press("최종보스.입장하기");
    }
    void beatBoss() {
        // One hit point and no further bar, so the first hit to land fells the boss. Both are
        // saved values, set before the hall opens.
        data.최종보스피1 = 1;
        data.최종보스피2 = 0;
        enterHall();
        ASSERT_TRUE(waitUntil([this] { return seesPicture("bosses/chest_closed"); }));
    }
    bool canLeave() { return canPress("사냥터나가기.사냥터나가기버튼") || canPress("사냥터나가기.사냥터"); }
};

TEST_F(FinalBoss, TakesTheWholeFeeOrNothing) {
    // Each row lacks one half of the fee, and the half that is there must not be taken.
    for (const auto& [tickets, gems] : {std::pair{99'999, 1}, {100'000, 0}}) {
        data.보스티켓 = tickets;
        data.환생보석 = gems;
        open("BOSS2");
        press("최종보스.입장하기");
        EXPECT_TRUE(sees("부족합니다"));
        wait(2);
        EXPECT_EQ(data.보스티켓, tickets);
        EXPECT_EQ(data.환생보석, gems);
        EXPECT_EQ(data.최종보스피1, kFinalBossBar);
    }
    data.보스티켓 = 200'000;
    data.환생보석 = 2;
    // The purse holds two fees, so a second tap that charged again would show.
    doubleTap("최종보스.입장하기");
    EXPECT_EQ(data.보스티켓, 100'000);
    EXPECT_EQ(data.환생보석, 1);
    EXPECT_TRUE(waitUntil([this] { return data.최종보스피1 < kFinalBossBar; }));
}

TEST_F(FinalBoss, LosesAtMostOneBarAHit) {
    enterHall();
    fixDamage();
    standStill();
    data.최종보스피1 = 1;
    strike();
    // The hit is worth 200 but just 1 was left in the bar. The other 199 are dropped, and the new
    // bar starts full.
    EXPECT_EQ(data.최종보스피2, 99'999);
    EXPECT_TRUE(sees("9,000,000,000,000,000,000")) << "the refilled bar, without the surplus";
    EXPECT_TRUE(sees("99,999"));
    strike();
    EXPECT_TRUE(sees("8,999,999,999,999,999,800"));
    EXPECT_EQ(player::auditScreen(*this), "");
}

TEST_F(FinalBoss, IsWornDownOverTwoVisitsWithARestartBetween) {
    player::prepareLateGame();
    data2.마스터칭호 = 0;
    // Two fees, one for each visit: the restart keeps the boss's wounds but not the right of
    // entry.
    data.보스티켓 = 200'000;
    data.최종보스피2 = 50;
    open("BOSS2");
    press("최종보스.입장하기");
    ASSERT_TRUE(waitUntil([this] { return data.최종보스피2 <= 25; }));
    press("사냥터나가기.사냥터나가기버튼");
    const BigInt bars = data.최종보스피2;

    restart();
    open("BOSS2");
    wait(2);
    EXPECT_TRUE(sees(fmt::format("남은 체력바 {}줄", bars)));
    EXPECT_EQ(data.최종보스피2, bars);
    press("최종보스.입장하기");
    EXPECT_EQ(data.보스티켓, 0);
    ASSERT_TRUE(waitUntil([this] { return canPress("최종보스보물상자.open"); }));
    wait(2);
    EXPECT_EQ(data.최종보스피1, kFinalBossBar);
    EXPECT_EQ(data.최종보스피2, 100'000);
}

TEST_F(FinalBoss, ChestsComeUpEmptyOfTheTitleOrOpenTheMastersHall) {
    std::set<bool> outcomes;
    // Visits go on until both outcomes have been seen. At a chance of 30%, twenty visits without a
    // single win happen about once in 1,250 runs.
    for (int visit = 0; visit < 20 && outcomes.size() < 2; ++visit) {
        data2.마스터칭호 = 0;
        beatBoss();
        press("최종보스보물상자.open");
        const bool won = sees("획득 성공!!!");
        outcomes.insert(won);
        wait(51);
        EXPECT_TRUE(sees(won ? "+마스터칭호 보유중" : "마스터칭호 획득실패"));
        press("씬전환.changescene", "main");
        press("메인스크립트.마스터던전");
        EXPECT_EQ(scene().name(), won ? "마스터던전" : "main");
    }
    EXPECT_EQ(outcomes.size(), 2);
}

TEST_F(FinalBoss, FallsWithItsLastBarAndIsWholeForTheNextFight) {
    enterHall();
    fixDamage();
    standStill();
    data.최종보스피1 = 200;
    data.최종보스피2 = 1;
    // Empties the current bar and takes the last one off the count, yet the boss still stands: it
    // falls when the bar is emptied with none left.
    strike();
    EXPECT_FALSE(canPress("최종보스보물상자.open"));
    data.최종보스피1 = 200;
    // The first strike fells the boss and restores its life for the next fight. The second must
    // not wound that restored life, which the full bar below proves.
    strike(2);
    EXPECT_EQ(data.최종보스피1, kFinalBossBar);
    EXPECT_EQ(data.최종보스피2, 100'000);
    EXPECT_FALSE(seesPicture("bosses/final"));
    EXPECT_TRUE(canPress("최종보스보물상자.open"));
    EXPECT_EQ(player::auditScreen(*this), "");
}

TEST_F(FinalBoss, MeetsMeteorsAndOnlyAfterEntryTheMastersBursts) {
    data2.마스터칭호 = 1;
    data2.메테오보유여부 = 1;
    open("BOSS2");
    EXPECT_FALSE(waitUntil([this] { return seesPicture("effects/master_bullet"); }, 4));
    // The spent MP shows that the relic is at work before entry, while the master's bullets wait
    // for the fee.
    EXPECT_LT(data2.메테오valuemp, 100.F) << "the relic runs behind the entry panel";
    enterHall();
    EXPECT_TRUE(waitUntil([this] { return seesPicture("effects/master_bullet"); }, 1));
    EXPECT_TRUE(waitUntil([this] { return sees("유뮬데미지"); }));
}

TEST_F(FinalBoss, ChestPaysAHundredRewardsThatAddUpToItsPanel) {
    data.gold = data.보석 = 0;
    beatBoss();
    doubleTap("최종보스보물상자.open");
    EXPECT_TRUE(sees("남은 보상..100개"));

    struct Kind {
        Saved<BigInt>& purse;
        const char *name, *unit;
        std::int64_t least, most;
        int expected, count = 0;
        BigInt paid{};
    };
    // The last column is the expected count out of a hundred rewards: 50, 37 and 13.
    Kind kinds[]{{data.gold, "골드", "원", 10'000'000'000, 1'000'000'000'000, 50},
                 {data.보석, "보석", "개", 50'000, 999'999, 37},
                 {data.환생보석, "환생보석", "개", 1, 3, 13}};
    // Shifts the checks to a tenth of a second after each reward, away from the moment at which
    // the number changes.
    wait(0.1);
    for (int left = 99; left >= 0; --left) {
        wait(0.5);
        ASSERT_TRUE(sees(fmt::format("남은 보상..{}개", left)));
        ASSERT_FALSE(canLeave());
        for (Kind& kind : kinds) {
            // exchange() leaves the purse's present amount in paid and returns the former one, so
            // the difference is what this half second paid.
            const BigInt amount = kind.purse - std::exchange(kind.paid, kind.purse);
            if (amount == 0) continue;
            ++kind.count;
            EXPECT_TRUE(amount >= kind.least && amount <= kind.most) << amount;
            EXPECT_TRUE(sees(fmt::format("{}획득\n+{}{}", kind.name, number::n0(amount), kind.unit)));
        }
    }
    // The chest was tapped twice, so a second payout would push the total over a hundred.
    EXPECT_EQ(kinds[0].count + kinds[1].count + kinds[2].count, 100);

    wait(2);
    for (const Kind& kind : kinds) {
        EXPECT_NEAR(kind.count, kind.expected, 10) << kind.name;
        EXPECT_TRUE(sees("+" + number::n0(kind.purse) + kind.unit)) << kind.name;
    }
    EXPECT_TRUE(sees("+0개"));
    EXPECT_EQ(player::auditScreen(*this), "");
    press("보상판넬.close");
    EXPECT_TRUE(canLeave());
    EXPECT_FALSE(canPress("최종보스보물상자.open"));
}

TEST_F(FinalBoss, TitleIsWonByADrawUpToTheChanceAndNeverTakenBack) {
    struct Case {
        int chanceOverDraw;
        const char *message, *verdict;
        int title;
    };
    for (const auto& [chanceOverDraw, message, verdict, title] : {Case{-1, "획득 실패!!!", "마스터칭호 획득실패", 0},
                                                                  {0, "획득 성공!!!", "+마스터칭호 보유중", 1},
                                                                  {-1, "획득 실패!!!", "+마스터칭호 보유중", 1}}) {
        beatBoss();
        // A Random made from engine.random() foretells the chest's draw. For a draw of 412, a
        // chance of 411 loses and 412 wins. The range stops at 999 so that the first draw of a run
        // of cases is matched exactly.
        data.최종보스광고확률 = platform::Random(engine.random()).between(1, 999) + chanceOverDraw;
        press("최종보스보물상자.open");
        EXPECT_TRUE(sees(message));
        EXPECT_EQ(data2.마스터칭호, title);
        EXPECT_EQ(waitUntil([this] { return seesPicture("effects/master_bullet"); }, 4), title == 1);
        wait(51);
        EXPECT_TRUE(sees(verdict));
    }
}

TEST_F(FinalBoss, AWatchedAdvertDoublesTheTitlesChanceForThatVisit) {
    enterHall();
    EXPECT_TRUE(sees("칭호획득확률: 30%"));
    press("사냥터광고.사냥터광고최종", "칭호");
    wait(3);
    EXPECT_EQ(data.최종보스광고확률, 600);
    EXPECT_TRUE(sees("칭호획득확률: 60%"));
    EXPECT_FALSE(canPress("사냥터광고.사냥터광고최종", "칭호"));
    // Opening the scene again sets the chance back to 300, or 30%.
    open("BOSS2");
    EXPECT_EQ(data.최종보스광고확률, 300);
}

}  // namespace

namespace {

using Lairs = LairTest;

TEST_F(Lairs, ATouchOfAnyOtherTagStillRunsEachMonstersChecks) {
    // Opens a scene, pays the fee where there is an entry panel, arranges the state and then lets
    // one hit object with a foreign tag meet the monster. arrange runs last so that nothing from
    // the opening can change what it set or read.
    const auto touch = [this](std::string_view sceneName, const std::function<void()>& arrange) {
        SCOPED_TRACE(sceneName);
        data.보스티켓 = 100'000;
        data.환생보석 = 1;
        open(sceneName);
        if (canPress("최종보스.입장하기")) press("최종보스.입장하기");
        standStill();
        arrange();
        kit::hitObject()(scene(), state::kStrikePoint).tag = "Untagged";
        frames(1);
    };
    touch("BOSS2", [this] {
        data.최종보스피1 = 0;
        data.최종보스피2 = 5;
    });
    // The empty bar is replaced from the bars left, 5 to 4, although the touch itself carries no
    // damage.
    EXPECT_EQ(data.최종보스피2, 4);
    EXPECT_EQ(data.최종보스피1, kFinalBossBar);

    touch("BOSS3", [] { data히든던전.히든몬스터hp = 0; });
    EXPECT_EQ(data히든던전.히든스테이지클리어[1], 1);

    BigInt level, hitPoints;
    touch("경험치던전", [this, &level, &hitPoints] {
        level = data.신칼경험치넘버;
        hitPoints = data.일반몬스터hp;
        // Experience equal to what the sword needs is enough for a level, and the monster loses
        // nothing.
        data.몬스터경험치 = data.신칼경험치;
    });
    EXPECT_EQ(data.일반몬스터hp, hitPoints);
    EXPECT_EQ(data.신칼경험치넘버, level + 1);
}

}  // namespace
