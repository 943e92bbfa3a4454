/*
 * Plays the real scenes with the placeholder advert on top and checks when the reward arrives and
 * when the game runs again. The fixture starts an advert in its constructor, so each test begins
 * with time stopped. Time passes by running engine frames, and taps go through the input at screen
 * positions, so whatever lies on top receives them.
 */
#include "host/placeholder_adverts.hpp"

#include "scenes/game.hpp"
#include "support/game_test.hpp"

namespace {

/// The real scenes with the stand-in that players meet, in the middle of an attack advert.
class PlaceholderAdvert : FreshStore, public testing::Test {
protected:
    PlaceholderAdvert() {
        scenes::startGame(engine);
        startAdvert();
    }

    void wait(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * platform::kFramesPerSecond); ++frame) engine.frame();
    }
    /// Taps where the control is, whatever lies over it.
    void tapAt(std::string_view operation, std::string_view argument = {}) {
        // Stays at the origin if no control runs the operation, which the assertion below reports.
        Vec2 at;
        engine.scene().forEachObject([&](Object& object) {
            if (!object.isControl()) return;
            const platform::Operation& runs = player::Player::operationOf(object);
            if (runs.name == operation && runs.argument == argument) at = object.screenBox().centre();
        });
        ASSERT_NE(at, Vec2{}) << operation;
        engine.input().pointerDown(at);
        engine.input().pointerUp(at);
        wait(0.05F);
    }
    void startAdvert() {
        engine.openScene("사냥터");
        wait(0.2F);
        tapAt("사냥터광고.판넬열기");
        tapAt("사냥터광고.사냥터광고최종", "공5");
        ASSERT_EQ(engine.timeScale, 0);
    }

    player::RecordingApplication application;
    player::RecordingAudio audio;
    host::PlaceholderAdverts adverts;
    // Built from the three members above, so it must be declared after them; it is also destroyed
    // before them.
    platform::Engine engine{{application, audio, adverts}, 1};
};

TEST_F(PlaceholderAdvert, CoversEverythingAndPaysAfterFiveSeconds) {
    tapAt("사냥터광고.Loadingpanelclose");
    EXPECT_EQ(application.lastLine, "Advert clicked: Rewarded_Android") << "the tap went to the card";
    // The two taps since the advert began waited 0.05 s each, so this reaches about 4.8 s, and the
    // next wait passes 5 s.
    wait(4.7F);
    EXPECT_EQ(DataController.광고보기, 0);
    wait(0.4F);
    EXPECT_EQ(DataController.광고보기, 1);
    EXPECT_EQ(engine.timeScale, 1);
    tapAt("사냥터나가기.사냥터나가기버튼");
    EXPECT_EQ(engine.scene().name(), "main");
}

TEST_F(PlaceholderAdvert, SkippingPaysNothingAndUncoversTheWayBack) {
    tapAt("PlaceholderAdverts.skip");
    EXPECT_EQ(engine.timeScale, 1);
    // Outlasts the five seconds, so a reward that was merely delayed would show.
    wait(6);
    EXPECT_EQ(DataController.광고보기, 0);
    tapAt("사냥터광고.Loadingpanelclose");
    tapAt("사냥터광고.사냥터광고최종", "골드5");
    wait(5.1F);
    EXPECT_EQ(DataController.골드획득5배, 5);
}

TEST_F(PlaceholderAdvert, EndsWithItsSceneAndTheNextOnePlays) {
    engine.openScene("main");
    wait(6);
    EXPECT_EQ(engine.timeScale, 1);
    EXPECT_EQ(DataController.광고보기, 0);
    startAdvert();
    wait(5.1F);
    EXPECT_EQ(DataController.광고보기, 1);
}

}  // namespace
