/*
 * Plays visits to the experience dungeon through the real menu and checks what ends them: the
 * sixty-second timer or the last of the monster's hit points. The saved cooldown, stage and hit
 * points in the shared data are set before a visit and read again after it. The last test opens
 * the scene directly and times the shots of the title.
 */
#include "support/game_test.hpp"

namespace {

auto& data = DataController;

class ExperienceDungeon : public GameTest {
protected:
    bool inside() const { return scene().name() == "경험치던전"; }
};

TEST_F(ExperienceDungeon, ItsDoorOpensOnlyOnceTheCooldownHasRunOut) {
    data.경험치던전시간 = 2.5F;
    open("사냥터판넬");
    press("경험치던전사냥터.경험치던전버튼");
    // The label cuts 2.5 down to whole seconds.
    EXPECT_TRUE(!inside() && sees("2초"));
    wait(2.5);
    EXPECT_TRUE(sees("경험치\n던전"));
    press("경험치던전사냥터.경험치던전버튼");
    EXPECT_TRUE(inside());
    EXPECT_NEAR(data.경험치던전시간, 3000, 0.1);
}

TEST_F(ExperienceDungeon, TheTimerEndsAVisitWhoseHitsRaisedTheSword) {
    data.경험치던전시간 = -1;
    open("사냥터판넬");
    press("경험치던전사냥터.경험치던전버튼");
    EXPECT_TRUE(sees("59.8/s"));
    wait(59.7);
    EXPECT_FALSE(sees("종료!"));
    wait(0.4);
    EXPECT_TRUE(inside() && sees("종료!"));
    EXPECT_EQ(player::auditScreen(*this), "");
    wait(0.4);
    EXPECT_EQ(scene().name(), "main");
    EXPECT_GT(data.일반몬스터hp, 0);
    EXPECT_GT(data.칼, 2);
}

TEST_F(ExperienceDungeon, TheThousandthHitEndsTheVisitHoweverStrongTheHero) {
    player::prepareLateGame();
    open("사냥터판넬");
    data.스테이지3몬스터넘버스테이지 = 42;
    press("사냥터설명.eventexp");
    // Overwritten during the visit to show that leaving puts 42 back and starts the cooldown
    // afresh.
    data.스테이지3몬스터넘버스테이지 = 1;
    data.경험치던전시간 = 5;
    wait(10);
    EXPECT_TRUE(inside());
    // 10 + 49 = 59 seconds, so the timer cannot be what ends this visit.
    ASSERT_TRUE(waitUntil([&] { return !inside(); }, 49));
    EXPECT_EQ(scene().name(), "main");
    EXPECT_LE(data.일반몬스터hp, 0);
    EXPECT_EQ(data.스테이지3몬스터넘버스테이지, 42);
    EXPECT_NEAR(data.경험치던전시간, 3000, 1);
}

TEST_F(ExperienceDungeon, TheMasterTitleAloneFiresFiveShotsEvery3Point2Seconds) {
    for (const int title : {0, 1}) {
        data2.마스터칭호 = title;
        data.칼 = 0;  // no weapon, so no swing lands
        data.신칼경험치 = 1'000'000;
        open("경험치던전");
        std::vector<long> tenths;
        for (BigInt left = 1000; scene().frameCount() < 4 * 60; frames(1)) {
            if (std::exchange(left, data.일반몬스터hp) > data.일반몬스터hp) tenths.push_back(scene().frameCount() / 6);
        }
        // Tenths of a second: five shots 0.3 apart, then the next volley at 3.4, which is 3.2
        // after the first shot.
        EXPECT_EQ(tenths, (title ? std::vector<long>{2, 5, 8, 11, 14, 34, 37} : std::vector<long>{}));
        EXPECT_EQ(sees("마스터"), title == 1);
    }
}

}  // namespace
