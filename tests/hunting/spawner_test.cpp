/*
 * Measures in frames how soon a new monster follows a kill, and checks a ground that has no
 * monster. Reductions are set before the kill and given a frame to take effect.
 */
#include "support/hunt_test.hpp"

namespace {

using Spawner = HuntTest;

TEST_F(Spawner, BringsTheNextMonsterOnceTheDelayLessItsReductionsHasPassed) {
    enter("사냥터설명.사냥터5");
    standStill();
    // Frames after the killing one: 0.3 s, less fever 0.15, less a potion and an advert of 0.1 each.
    for (const auto& [fever, buffs, firstFrame, lastFrame] :
         {std::tuple{0.F, false, 17, 18}, {0.15F, false, 8, 9}, {0.15F, true, 0, 1}}) {
        SCOPED_TRACE(firstFrame);
        data.피버적생성딜레이 = fever;
        data.적생성딜레이감소시간 = data.적생성딜레이광고시간 = buffs ? 100.F : 0.F;
        frames(1);
        kill();
        int waited = 0;
        // The limit ends the loop if no monster comes.
        while (!monster() && waited < 60) {
            frames(1);
            ++waited;
        }
        EXPECT_GE(waited, firstFrame);
        EXPECT_LE(waited, lastFrame);
    }
}

TEST_F(Spawner, LeavesAGroundWithoutAMonsterEmptyAndShowsOnlyLivingHitPoints) {
    data.스테이지3몬스터넘버스테이지 = 99'999;
    open("사냥터");
    data.일반몬스터hp = 1'000'000;
    wait(2);
    EXPECT_EQ(monster(), nullptr);
    EXPECT_EQ(data.몬스터죽음여부, 0);
    EXPECT_GE(data.적생성딜레이, 2.F);
    EXPECT_TRUE(sees("1,000,000"));
    data.일반몬스터hp = -3;
    frames(1);
    EXPECT_FALSE(sees("1,000,000") || sees("-3"));
}

}  // namespace
