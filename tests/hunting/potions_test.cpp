/*
 * Drives the five potions through the item bag and reads their effect as one short string of
 * shares. A press spends a potion and adds time to its saved timer, and the battle turns a running
 * timer into a share and takes it back afterwards. One table describes the potions, so the same
 * steps run for each. Brief potions use a different battle scene, in which the time and the effect
 * are lost when the scene is built again.
 */
#include "scenes/kit/battle.hpp"
#include "support/hunt_test.hpp"

namespace {

class Potions : public HuntTest {
protected:
    // Count and timer are references to the saved values, so assigning through them in a loop
    // changes the game itself, even where the potion is const.
    struct Potion {
        std::string operation;
        Saved<BigInt>& count;
        Saved<float>& timer;
        std::string shares;  ///< while it alone runs
    };
    const std::vector<Potion> potions{
        {"공격력증가물약사용", data.공격력증가물약, data.공격력5배시간, "5 1 1 0 0"},
        {"골드획득증가물약사용", data.골드획득증가물약, data.골드획득5배시간, "1 5 1 0 0"},
        {"칼경험치획득증가물약사용", data.칼경험치획득증가물약, data.칼경험치5배시간, "1 1 5 0 0"},
        {"보스처치물약사용", data.보스처치물약, data.보스처치2배시간, "1 1 1 2 0"},
        {"적생성딜레이감소사용", data.적생성딜레이감소물약, data.적생성딜레이감소시간, "1 1 1 0 0.1"},
    };
    const std::string kNoBuffs = "1 1 1 0 0";

    /// Attack, gold, experience, boss kills and spawn delay.
    std::string shares() const {
        // Without a buff the first three shares are 1, as multipliers, and the last two are 0.
        return fmt::format("{} {} {} {} {}", data.공격력5배아이템, data.골드획득5배아이템, data.칼경험치5배아이템,
                           data.보스처치2배적용, data.적생성딜레이감소적용);
    }
    void openBag() {
        enterEndlessFight();
        press("아이템닫기열기.아이템열기");
    }
    void openBriefBag() {
        stage([](Scene& scene) { kit::battle(scene, {.briefPotions = true}); });
        press("아이템닫기열기.아이템열기");
    }
};

TEST_F(Potions, EachStartsItsOwnBuffStacksItsTimeAndRunsOut) {
    openBag();
    for (const auto& [operation, count, timer, active] : potions) {
        SCOPED_TRACE(operation);
        count = 1'002;
        // A timer below zero counts as empty: the press gives a full 1200, shown as 1199 once a
        // frame has passed, and not 1150. A second press adds another 1200.
        timer = -50;
        press("사냥터아이템." + operation);
        EXPECT_TRUE(sees("남은시간: 1199초"));
        EXPECT_TRUE(sees("1001개"));
        press("사냥터아이템." + operation);
        EXPECT_NEAR(timer, 2400, 0.1);
        EXPECT_EQ(count, 1'000);

        // Less than one frame of time is left. The buff still holds in the frame that uses it up
        // and is gone in the next.
        timer = 0.005F;
        frames(1);
        EXPECT_EQ(shares(), active);
        frames(1);
        EXPECT_EQ(shares(), kNoBuffs);
        EXPECT_FALSE(sees("남은시간"));
    }
}

TEST_F(Potions, TheLastOneIsSpentOnce) {
    data.공격력증가물약 = 1;
    openBag();
    // The second tap finds no potion, so it adds no time and does not take the count below zero.
    doubleTap("사냥터아이템.공격력증가물약사용");
    EXPECT_TRUE(sees("물약이 부족합니다"));
    EXPECT_EQ(data.공격력증가물약, 0);
    EXPECT_NEAR(data.공격력5배시간, 1200, 0.1);
}

TEST_F(Potions, TimeRunsOnlyInBattle) {
    data.골드획득5배시간 = 100;
    enterEndlessFight();
    wait(10);
    press("사냥터나가기.사냥터나가기버튼");
    wait(20);
    restart();
    enterEndlessFight();
    // Ten seconds of battle leave 90 of the 100. The 20 s outside and the restart take nothing,
    // and a little under 90 reads as 1:29.
    EXPECT_NEAR(data.골드획득5배시간, 90, 0.1);
    EXPECT_TRUE(sees("1:29"));
}

TEST_F(Potions, ANewGameHasAllFiveWithoutEnd) {
    platform::store().deleteAll();
    data.공격력증가물약 = 1;
    openBag();
    press("사냥터아이템.공격력증가물약사용");
    wait(5);
    EXPECT_EQ(shares(), "5 5 5 2 0.1");
    EXPECT_EQ(data.공격력증가물약, 0);
    // The potion is spent and its time added, but the clock does not run down during the 5 s,
    // since the buffs have no end.
    EXPECT_FLOAT_EQ(data.공격력5배시간, 1200.1F);
    EXPECT_FALSE(sees("남은시간"));
    press("아이템닫기열기.아이템닫기");
    EXPECT_TRUE(sees("무제한 버프 사용중"));
    EXPECT_TRUE(canPress("아이템닫기열기.아이템열기"));
}

TEST_F(Potions, BriefOnesLastFiveMinutesEachAndEndWithTheScene) {
    data.무제한버프 = 1;
    data.적생성딜레이감소물약 = 3;
    openBriefBag();
    wait(30);
    EXPECT_EQ(shares(), kNoBuffs);
    doubleTap("item.적생성딜레이감소사용");
    // Two potions of 300 s make 600, which reads 599 after the first moments. The third is kept
    // for the new scene below.
    EXPECT_TRUE(sees("남은시간: 599초"));
    EXPECT_EQ(shares(), "1 1 1 0 0.15");
    wait(601);
    EXPECT_EQ(shares(), kNoBuffs);

    press("item.적생성딜레이감소사용");
    openBriefBag();
    EXPECT_EQ(shares(), kNoBuffs);
    EXPECT_EQ(data.적생성딜레이감소물약, 0);
    EXPECT_EQ(data.적생성딜레이감소시간, 0);
}

TEST_F(Potions, TheBagAndTheClocksPassTheAudit) {
    for (const int unlimited : {1, 0}) {
        data.무제한버프 = unlimited;
        openBag();
        EXPECT_EQ(player::auditScreen(*this), "") << unlimited;
        press("아이템닫기열기.아이템닫기");
        EXPECT_EQ(player::auditScreen(*this), "") << unlimited;

        player::prepareLateGame();
        // The second round meets the late game with timers of 14,814,000 s, which tries the clocks
        // with very long texts.
        for (const Potion& potion : potions) potion.timer = 12'345 * 1200;
    }
}

}  // namespace
