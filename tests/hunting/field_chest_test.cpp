/*
 * Plays timed fights to check the field chest's clock, its advert offers, the sun picture and the
 * sun's barrage. The tests set the saved clocks directly or let hunting time pass, then look at
 * buttons, pictures and the hit count. Leaving the hunt pauses the chest's clock, while entering
 * it again drops a barrage set up beforehand.
 */
#include "support/hunt_test.hpp"

namespace {

using FieldChest = HuntTest;

TEST_F(FieldChest, ComesForTenSecondsInEvery210OfHunting) {
    enterEndlessFight();
    wait(150);
    open("main");
    wait(100);
    enterEndlessFight();
    // The 100 s spent in main do not count, so the clock reads 1 + 150 + 48.5 = 199.5, just short
    // of the 200 that brings the chest.
    wait(48.5);  // the clock began at 1
    EXPECT_FALSE(canPress("보물상자.open"));
    wait(1);
    EXPECT_TRUE(canPress("보물상자.open"));
    EXPECT_EQ(player::auditScreen(*this), "");
    wait(9);
    EXPECT_TRUE(canPress("보물상자.open"));
    EXPECT_TRUE(waitUntil([this] { return !canPress("보물상자.open"); }, 1));
    EXPECT_EQ(data.보물상자시간, 0);
}

TEST_F(FieldChest, OpensTheAdvertOffersAndStays) {
    data.보물상자시간 = 200;
    enterEndlessFight();
    press("보물상자.open");
    EXPECT_TRUE(canPress("사냥터광고.사냥터광고최종", "공5"));
    press("사냥터광고.판넬닫기");
    EXPECT_TRUE(canPress("보물상자.open"));
}

TEST_F(FieldChest, TheSunSetsForGoodAfterFiveSeconds) {
    enterEndlessFight();
    wait(4.8);
    EXPECT_TRUE(seesPicture("effects/sun"));
    wait(0.4);
    EXPECT_FALSE(seesPicture("effects/sun"));
    enterEndlessFight();
    EXPECT_FALSE(seesPicture("effects/sun"));
}

TEST_F(FieldChest, TheSunsBarrageStrikesTheMonsterUntilItsTimeIsUp) {
    data.해시간 = 0;  // a barrage does not outlive its scene
    data.해시간마감시간 = 100;
    enterEndlessFight();
    standStill();
    const int before = hits();
    wait(2);
    EXPECT_EQ(hits(), before);

    data.해시간 = 0;
    data.해시간마감시간 = 60;
    wait(9.75);
    // At double speed 9.75 s take 19.5 off the 60, and the 40.5 left show as 40.
    EXPECT_TRUE(sees("40초")) << "its time runs twice as fast";
    EXPECT_EQ(player::auditScreen(*this), "");
    ASSERT_TRUE(waitUntil([this] { return data.해시간 == 1; }, 21));
    EXPECT_EQ(data.해시간딜레이, -0.1F);
    wait(1);
    const int landed = hits();
    // Sixty at double speed last 30 s, so one hit each 0.4 s makes 75.
    EXPECT_NEAR(landed - before, 30 / 0.4, 10);
    EXPECT_FALSE(seesPicture("effects/sun"));
    wait(2);
    EXPECT_EQ(hits(), landed);
}

}  // namespace
