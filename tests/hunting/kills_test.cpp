/*
 * Kills monsters one at a time and checks what each kill pays, drops and counts towards a fever. A
 * test chooses a ground, usually makes the hero stand still so that stray hits do not disturb the
 * result, sets the saved buffs and then calls for kills. Payment, the fever gauge and the next
 * monster all hang on the same kill, so several tests check that one event is not counted twice.
 */
#include "support/hunt_test.hpp"

namespace {

class Kills : public HuntTest {
protected:
    /// Kills one short of a fever on the ground entered, sees none begin, then makes the kill that brings it.
    void killToFever(int kills) {
        // The loop starts at 1 and so makes one kill fewer than asked. The last kill comes after
        // the flag has been read.
        for (int round = 1; round < kills; ++round) kill();
        frames(1);
        EXPECT_EQ(data.피버적용유무, 0);
        kill();
        frames(1);
    }
};

TEST_F(Kills, PayGoldGemsAndExperienceWithThePetsShares) {
    enter("사냥터설명.사냥터1001");
    standStill();
    data.gold = data.보석 = 0;
    data.펫골드 = 7;
    data.펫보석 = data.펫칼경험치 = 1;
    data.업그레이드펫골드2배 = data.업그레이드펫보석2배 = 2;
    data.경험치던전시간 = -5;
    kill();
    EXPECT_EQ(data.gold, 39'604'980'107);
    EXPECT_TRUE(sees("+39,604,980,107원") && sees("<하드>"));
    EXPECT_EQ(data.보석, 6);
    EXPECT_EQ(data.몬스터경험치, 6);
    EXPECT_EQ(data.경험치던전시간, -6);
    EXPECT_EQ(data.몬스터처치횟수, 1);

    EXPECT_EQ(monster(), nullptr);
    // The next monster is due about 0.3 s after the kill, which is 18 frames, so 16 frames are too
    // few and 19 are enough.
    frames(16);
    EXPECT_EQ(monster(), nullptr);
    frames(3);
    EXPECT_NE(monster(), nullptr);
    // The arrival of the next monster must not pay again.
    EXPECT_EQ(data.gold, 39'604'980'107);
}

TEST_F(Kills, PaySwordExperienceAndGemsByTheGroundsBandAndTheBuffs) {
    // The advert and the potion multiply only together, and only while one of them runs.
    for (const auto& [selector, advert, potion, doubler, pet, santa, experience, gems] :
         {std::tuple{"사냥터1026", true, false, 1, 1, 2, 22, 6}, {"z사냥터2101", true, true, 2, 0, 1, 150, 3}}) {
        SCOPED_TRACE(selector);
        enter(std::string("사냥터설명.") + selector);
        standStill();
        data.광고칼경험치5배시간 = advert ? 100.F : 0.F;
        data.칼경험치5배시간 = potion ? 100.F : 0.F;
        data.업그레이드펫칼경험치2배 = doubler;
        data.펫칼경험치 = data.펫보석 = pet;
        data.업그레이드펫보석2배 = pet + 1;
        data코스튬script.산타경험치 = santa;
        data.몬스터경험치 = data.보석 = 0;
        // The experience is measured against this threshold. It is set far out of reach so that
        // the kill cannot cross it and disturb the count.
        data.신칼경험치 = 1'000'000;
        kill();
        EXPECT_EQ(data.몬스터경험치, experience);
        EXPECT_EQ(data.보석, gems);
    }
}

TEST_F(Kills, ShowAGoldOfNothingAsNoDigitsAtAll) {
    data.일반몬스터골드보상저장 = 0;
    open("사냥터");
    standStill();
    data.gold = 5;
    kill();
    EXPECT_TRUE(sees("+원"));
    EXPECT_FALSE(sees("+0원"));
    EXPECT_EQ(data.gold, 5);
}

TEST_F(Kills, DropGemsAndTicketsAsOftenAsTheirChancesSay) {
    enter("사냥터설명.사냥터29");
    standStill();
    data.신칼경험치 = 1'000'000;
    for (int round = 0; round < 5000; ++round) kill();
    // Over 5000 kills this is 0.3 gems a kill, and the tickets below come at 2 in 100. The margins
    // leave room for chance.
    EXPECT_NEAR(data.보석.get().toInt(), 1500, 110);
    EXPECT_NEAR(data.보스티켓.get().toInt(), 100, 35);
    EXPECT_EQ(data.의상조각, 0);
}

TEST_F(Kills, OnAnUltraGroundPayTenGemsAndNeverBuildFever) {
    enter("사냥터설명.a초극하드스테이지", "1");
    standStill();
    kill();
    EXPECT_TRUE(sees("+6,394,167,196,800원"));
    for (int round = 1; round < 300; ++round) kill();
    // The game starts with one gem, and 300 kills at ten each add 3000.
    EXPECT_EQ(data.보석, 3001);
    EXPECT_EQ(data.보스티켓, 1);
    EXPECT_EQ(data.몬스터처치횟수, 0);

    // A stage number that is too high is brought down to 34 while the hunt runs.
    data.초극하드스테이지 = 250;
    wait(1);
    EXPECT_EQ(data.초극하드스테이지, 34);
}

TEST_F(Kills, TheHundredthStartsTenSecondsOfFever) {
    enter("사냥터설명.사냥터50");
    standStill();
    killToFever(100);
    EXPECT_TRUE(sees("피버타임 적용\n골드획득X2\n공격력X2\n몬스터생성딜레이 단축") && seesPicture("backdrops/fever"));
    EXPECT_EQ(data2.메테오피버타임, 1.5F);

    const BigInt before = data.gold;
    kill();
    EXPECT_EQ(data.gold - before, data.일반몬스터골드보상 * 2);
    wait(9.6);
    EXPECT_EQ(data.피버공격력증가, 2);
    wait(0.4);
    EXPECT_EQ(data.피버공격력증가, 1);
    // A kill was made during the fever, yet the gauge is empty when it ends, so that kill gives no
    // head start to the next fever.
    EXPECT_EQ(data.몬스터처치횟수, 0);
    EXPECT_FALSE(seesPicture("backdrops/fever"));
}

TEST_F(Kills, APetTakesItsBonusOffTheKillsThatFillTheFeverGauge) {
    data.펫현재 = 3;
    enter("사냥터설명.사냥터50");
    standStill();
    // This pet takes 10 off the usual 100, so the ninetieth kill brings the fever.
    killToFever(90);
    EXPECT_EQ(data.피버적용유무, 1);
}

TEST_F(Kills, TheEventMonsterLeadsBackToTheRememberedGround) {
    data.스테이지3몬스터넘버스테이지 = 10'000;
    data.스테이지기억 = 7;
    open("사냥터");
    EXPECT_EQ(data.일반몬스터hp, 1000);
    kill();
    // The kill puts the remembered ground back, starts the 3000 of the timer and leaves the
    // starting gold of 1 untouched.
    EXPECT_EQ(data.스테이지3몬스터넘버스테이지, 7);
    EXPECT_EQ(data.경험치던전시간, 3000);
    EXPECT_EQ(data.gold, 1);
}

TEST_F(Kills, AMonsterToldToGoPaysNothing) {
    enter("사냥터설명.사냥터50");
    // Setting this to 0 sends the monster away without a kill, so the gold stays at its starting
    // 1.
    data.스테이지3몬스터이동 = 0;
    wait(2);
    EXPECT_EQ(monster(), nullptr);
    EXPECT_EQ(data.gold, 1);
}

TEST_F(Kills, TheMasterTitleFiresFiveShotsEveryBurst) {
    data2.마스터칭호 = 1;
    data.칼 = 0;  // no weapon, so no hits of the hero's own
    enterEndlessFight();
    wait(3.3);
    // A burst comes about each 3.2 s: one has landed by 3.3 s and the second by 6.5 s.
    EXPECT_EQ(hits(), 5);
    wait(3.2);
    EXPECT_EQ(hits(), 10);
    EXPECT_TRUE(sees("마스터"));
}

}  // namespace
