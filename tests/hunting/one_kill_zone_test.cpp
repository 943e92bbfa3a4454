/*
 * Checks the one-kill zone: the damage of a hit, the pay for a kill and what leaving does to the
 * monster. Tests enter through the screen's own buttons and wait for the first monster, then
 * overwrite its hit points or the damage values to force the case they need. At no time may two
 * monsters stand together, and one kill may pay only once, even when it meets the exit in the same
 * frame.
 */
#include "hunting/one_kill_zone.hpp"

#include "support/game_test.hpp"

namespace {

auto& data = DataController;

class OneKillZone : public GameTest {
protected:
    std::size_t monsters() const { return scene().findAll<hunting::onekillmonster>().size(); }

    void enter() {
        open("원킬존");
        press("원킬존사냥터.사냥터1");
        // A failed assertion here ends only this helper, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return monsters() == 1; }, 0.35));
        frames(1);
    }
};

TEST_F(OneKillZone, AHitTakesThePlainValueOfItsKind) {
    // A chance of -1 rules a kind out and 100 makes it certain. A double attack without a critical
    // hit still deals the plain 3; the 50 needs both.
    const std::tuple<float, float, int> hits[]{{-1, 100, 3}, {100, -1, 20}, {100, 100, 50}};
    for (const auto& [critical, twice, damage] : hits) {
        data.치명타 = critical;
        data.더블어택확률 = twice;
        enter();
        // The attack buff is running at 5, yet the expected damages are not multiplied by it.
        ASSERT_EQ(data.공격력5배아이템, 5);
        data.데미지long최종 = 3;
        data.치명타데미지long최종 = 20;
        data.더블어택데미지long최종 = 50;
        const BigInt full = data.일반몬스터hp;
        ASSERT_TRUE(waitUntil([&] { return data.일반몬스터hp != full; }));
        EXPECT_EQ(full - data.일반몬스터hp, damage);
    }
}

TEST_F(OneKillZone, AKillPaysAndTheNextMonsterFollowsAlone) {
    data.데미지 = 6;
    enter();
    // The monster has one point less than two double attacks deal, so the second one fells it.
    EXPECT_EQ(data.일반몬스터hp, data.더블어택데미지long최종 * 2 - 1);
    data.광고골드획득5배시간 = data.광고칼경험치5배시간 = 60;  // on top of the unlimited potions
    data.피버골드획득 = 2;
    data.펫골드 = 7;
    data.gold = data.몬스터경험치 = data.일반몬스터hp = 0;
    wait(0.25);
    EXPECT_EQ(data.gold, 150);
    EXPECT_TRUE(sees("+150원"));
    EXPECT_EQ(data.몬스터경험치, 9);
    EXPECT_EQ(data.몬스터처치횟수, 1);
    EXPECT_EQ(monsters(), 0);
    // This waits a full minute for a second monster to appear beside the first, and must time out.
    EXPECT_FALSE(waitUntil([&] { return monsters() > 1; }, 60));
    EXPECT_GT(data.몬스터처치횟수, 3);
}

TEST_F(OneKillZone, LeavingRemovesTheMonsterUnpaid) {
    for (const bool late : {false, true}) {
        if (late) player::prepareLateGame();
        enter();
        EXPECT_EQ(player::auditScreen(*this), "");
        const BigInt gold = data.gold;
        press("원킬존사냥터.원킬사냥종료");
        // The wait gives a monster that was already due the time to appear.
        wait(2);
        EXPECT_EQ(monsters(), 0);
        EXPECT_EQ(data.gold, gold);
        EXPECT_TRUE(canPress("원킬존사냥터.사냥터1") && canPress("사냥터하단판넬.돌아가기"));
    }
}

TEST_F(OneKillZone, AMonsterFelledInTheFrameOfLeavingIsStillPaidOnce) {
    enter();
    const BigInt gold = data.gold;
    const BigInt pay = hunting::oneKillPay(data.일반몬스터골드보상);
    const std::int64_t kills = data.몬스터처치횟수;
    // No frame runs between this and the press, so the kill and the exit fall together. The pay is
    // checked at once and again later, to catch both a lost and a doubled payment.
    data.일반몬스터hp = 0;
    press("원킬존사냥터.원킬사냥종료");
    EXPECT_EQ(data.gold, gold + pay);
    EXPECT_EQ(data.몬스터처치횟수, kills + 1);
    wait(2);
    EXPECT_EQ(monsters(), 0);
    EXPECT_EQ(data.gold, gold + pay);
}

}  // namespace
