/*
 * Tests the relic that gathers MP and casts meteors at an interval, apart from any battle. The
 * fixture builds a scene with a slider, a text and meteor templates that count their calls, so a
 * cast shows up as a number. The newer relic has to be stepped once a frame by the controller
 * here, while the older one is attached alone and steps itself. Level, MP, cost reduction and the
 * auto-hunt switch come from the global data, which tests change between steps.
 */
#include "combat/meteor.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "scenes/kit/widgets.hpp"
#include "support/game_test.hpp"

namespace {

/// Steps the relic once a frame, as a battle's controller does.
class Controller final : public Script {
public:
    explicit Controller(combat::meteodata& relic) : relic_(relic) {}
    void onFrame() override { relic_.메테오나오기(); }

private:
    combat::meteodata& relic_;
};

/// A relic in a scene of its own, whose meteors are counted rather than flown.
class Relic : public GameTest {
protected:
    void stageRelic(bool older = false) {
        stage([this, older](Scene& scene) {
            Object& screen = scene.screen();
            bar = &screen.add<ui::Slider>();
            text = &kit::label(screen, screen.area(), "");
            // All three levels share this counter. It captures the fixture, which keeps the count
            // while scenes are staged one after another in a loop.
            const Template counted = [this](Scene& at, Vec3) -> Object& {
                ++casts;
                return at.stage().add();
            };
            const combat::MeteorCaster::Wiring wiring{*bar, *text, {counted, counted, counted}};
            if (older) {
                scene.attach<combat::meteo>(wiring);
            } else {
                scene.attach<Controller>(scene.attach<combat::meteodata>(wiring));
            }
        });
    }

    ui::Slider* bar = nullptr;
    ui::Text* text = nullptr;
    int casts = 0;
};

TEST_F(Relic, TheStepShowsTheMpBeforeItsGainAndTheTextBeforeTheClamp) {
    // The recovery rate is added per step, not per second, and the frame time comes on top.
    data2.메테오mp회복률 = 1;
    stageRelic();
    data2.메테오valuemp = 60;
    casts = 0;
    frames(1);
    EXPECT_EQ(bar->value(), 60);
    EXPECT_EQ(text->text, "61");  // 60 + 1/60 + 1, truncated
    data2.메테오valuemp = 100;
    frames(1);
    // 101 is shown although the stored value is cut to 100 in the same step.
    EXPECT_EQ(text->text, "101");
    EXPECT_EQ(data2.메테오valuemp, 100);
    EXPECT_EQ(casts, 0) << "no relic, no meteor";

    data2.메테오mp회복률 = 0;
    data2.메테오valuemp = 50;
    wait(1);
    EXPECT_NEAR(data2.메테오valuemp, 51, 0.05) << "the frame time alone adds one a second";
}

TEST_F(Relic, CastsAtTheIntervalOnlyWhileHuntingWithTheMpToPay) {
    struct Case {
        int level, reduction;
        float mp;
        int hunting;
        float fever;
        int casts;
        float mpAfter;
    };
    // Six seconds and a little more: a three-second interval casts twice.
    const Case cases[]{
        {1, 0, 100, 1, 0, 2, 63.1F},                                // twenty MP a cast
        {2, 0, 100, 1, 0, 2, 3.1F},                                 // fifty
        {3, 10, 100, 1, 0, 2, 23.1F},   {1, 0, 100, 0, 0, 0, 100},  // auto-hunt off
        {1, 0, 10, 1, 0, 0, 16.1F},                                 // short of MP
        {0, 0, 100, 1, 0, 0, 100},                                  // no relic
        {4, 0, 100, 1, 0, 0, 100},                                  // no such level
        {1, 0, 100, 1, 1.5F, 4, 24.6F},                             // fever halves the interval
        {2, 60, 95, 1, 0, 2, 100},  // a negative cost adds MP, and the next step clamps it
    };
    // The first row, traced: full at 100 until the cast at three seconds, 80 after it, 83 at six,
    // 63 after the second cast, then 0.1 regained.
    for (const auto& [level, reduction, mp, hunting, fever, expected, mpAfter] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level << " reduction " << reduction << " mp " << mp << " fever "
                                        << fever);
        data2.메테오보유여부 = level;
        data2.메테오mp소모 = reduction;
        data2.메테오피버타임 = fever;
        DataController.신자동사냥 = hunting;
        stageRelic();
        // Set after staging, as is the counter, so that frames spent on staging cannot change the
        // starting values.
        data2.메테오valuemp = mp;
        casts = 0;
        wait(6.1);
        EXPECT_EQ(casts, expected);
        EXPECT_NEAR(data2.메테오valuemp, mpAfter, 0.2);
    }
}

TEST_F(Relic, TheTimerHoldsWhileAutoHuntIsOff) {
    data2.메테오보유여부 = 1;
    DataController.신자동사냥 = 1;
    stageRelic();
    wait(2);
    DataController.신자동사냥 = 0;
    // The timer keeps its two seconds, neither running on nor starting over: 2 + 0.9 is short of
    // three, and 0.2 more passes it.
    wait(5);
    EXPECT_EQ(casts, 0);
    DataController.신자동사냥 = 1;
    wait(0.9);
    EXPECT_EQ(casts, 0);
    wait(0.2);
    EXPECT_EQ(casts, 1) << "it went on from two seconds";
}

TEST_F(Relic, TheOlderRelicStartsFullAndKnowsTwoLevels) {
    DataController.신자동사냥 = 1;
    data2.메테오maxmp = 120;
    data2.메테오valuemp = 120;
    // Level 3 casts nothing here, though the newer relic does cast at that level.
    for (const auto& [level, expected] : {std::pair{2, 2}, {3, 0}}) {
        data2.메테오보유여부 = level;
        stageRelic(true);
        EXPECT_EQ(bar->maxValue, 120);
        casts = 0;
        wait(6.1);
        EXPECT_EQ(casts, expected) << "level " << level;
    }
}

TEST_F(Relic, AMeteorThatMeetsNothingGoesInItsTwentySeventhFrame) {
    stage([](Scene&) {});
    Object& meteor = kit::meteors().at(0)(scene(), {});
    const Handle<Object> handle(meteor);
    int frame = 0;
    float lastX = 0;
    while (handle && frame < 100) {
        // Read before the step, because the object cannot be asked once it is gone; the last value
        // is thus from just before its final frame.
        lastX = meteor.position.x;
        frames(1);
        ++frame;
    }
    EXPECT_EQ(frame, 27);
    EXPECT_NEAR(lastX, 4.8, 0.01);
}

}  // namespace
