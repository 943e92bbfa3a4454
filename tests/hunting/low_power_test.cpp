/*
 * Compares a hunt in low-power mode with a normal one. Both play the same minute from the same
 * save and the same random seed, and the saved games must then agree apart from a few keys. The
 * other tests check what the mode may change: sound, music, the chest's clock and drawing. Turning
 * the mode off brings back the fight and the chest, but the music waits for its own button.
 */
#include "support/hunt_test.hpp"

namespace {

class LowPower : public HuntTest {
protected:
    /// The saved game after a minute in which the mode is on or off, less what only the chest and the sounds use.
    auto afterAMinute(const std::function<void()>& prepare, bool lowPower) {
        // The store is wiped and the random numbers are reseeded before the preparation, so both
        // runs start alike and draw the same luck. Wiping later would lose what the preparation
        // saved.
        platform::store().deleteAll();
        engine.random() = platform::Random(7);
        prepare();
        open("사냥터");
        lowPower ? press("사냥최적화.최적화켜기") : frames(1);
        wait(60);
        auto game = savedGame();
        for (const char* key :
             {"보물상자시간", "해시간딜레이", "해시간마감시간", "기본어택사운드", "치명타사운드", "더블어택사운드"})
            game.erase(key);
        return game;
    }
};

TEST_F(LowPower, TheFightEndsInTheVerySameSavedGame) {
    const std::function<void()> games[]{
        [this] {
            data.일반몬스터골드보상저장 = 50;
            data.무제한버프 = 0;
            data.골드획득5배시간 = data.광고칼경험치5배시간 = 30;
        },
        [this] {
            player::prepareLateGame();  // relic, master title and support unit
            data.일반몬스터골드보상저장 = 50;
        },
        player::prepareBusiestHunt,
    };
    for (const auto& prepare : games) {
        const auto normal = afterAMinute(prepare, false);
        EXPECT_EQ(afterAMinute(prepare, true), normal);
        // Two games in which nothing happened would be equal as well, so this shows that the
        // low-power run did make kills.
        EXPECT_LT(data.경험치던전시간, -10) << "each kill takes a second off it";
    }
}

TEST_F(LowPower, IsSilentStopsTheChestAndLeavesTheMusicOffUntilAsked) {
    open("사냥터");
    EXPECT_FALSE(canPress("사냥최적화.소리켜기"));
    press("사냥최적화.최적화켜기");
    // The sounds are copied after the press, so one made by the button itself does not count
    // against the silence.
    const auto heard = audio.played;
    const float chestClock = data.보물상자시간;
    wait(10);
    EXPECT_EQ(audio.played, heard);
    EXPECT_EQ(audio.music, "");
    EXPECT_EQ(data.보물상자시간, chestClock);

    press("사냥최적화.최적화끄기");
    wait(1);
    EXPECT_GT(hits(), 0);
    EXPECT_GT(data.보물상자시간, chestClock);
    EXPECT_EQ(audio.music, "");
    EXPECT_EQ(player::auditScreen(*this), "");
    press("사냥최적화.소리켜기");
    EXPECT_EQ(audio.music, "sounds/music_field");
    EXPECT_TRUE(canPress("사냥터나가기.사냥터나가기버튼"));
    EXPECT_TRUE(canPress("사냥최적화.최적화켜기"));
}

TEST_F(LowPower, ShowsTheEarningsAndDrawsNothingOfTheFight) {
    for (const bool late : {false, true}) {
        if (late) player::prepareLateGame();
        open("사냥터");
        int posed = 0;
        // The added object's motion runs when the stage is drawn, so the counter tells whether a
        // draw reached the fight.
        scene().stage().add().motion = [&posed](platform::Pose&, float) { ++posed; };
        press("사냥최적화.최적화켜기");
        wait(3);
        renderer().draw(scene());
        EXPECT_EQ(posed, 0);
        EXPECT_TRUE(sees(number::n0(data.gold) + "원"));
        EXPECT_EQ(player::auditScreen(*this), "");

        press("사냥최적화.최적화끄기");
        renderer().draw(scene());
        EXPECT_EQ(posed, 1);
    }
}

}  // namespace
