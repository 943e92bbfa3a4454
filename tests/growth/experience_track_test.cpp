/*
 * Checks how experience turns into weapon levels, bonus damage and a rising threshold. One fixture
 * fights in a real scene and calls the check directly, reading the gain as a difference before and
 * after. A second builds the track alone on a bare picture with a recording effect, so that weapon
 * values outside the usual rows can be tried and level-up effects counted. Between them they cover
 * the swords' cycle, the axes that take over from them and the picture that shows the weapon.
 */
#include "growth/experience_track.hpp"

#include "scenes/kit/art.hpp"
#include "scenes/kit/effects.hpp"
#include "scenes/kit/widgets.hpp"
#include "support/hunt_test.hpp"

namespace {

class ExperienceTrack : public HuntTest {
protected:
    ExperienceTrack() {
        enterEndlessFight();
        // Far above the thresholds reached here, so a check passes unless a test lowers the
        // experience itself.
        data.몬스터경험치 = BigInt::power(10, 12);
    }
    /// The bonus damage and the threshold that one more check adds.
    std::pair<BigInt, BigInt> step() {
        // Copies, because the check changes both saved values in place.
        const BigInt damage = data.신칼데미지, threshold = data.신칼경험치;
        scene().find<growth::xin칼script>()->경험치최종();
        return {data.신칼데미지 - damage, data.신칼경험치 - threshold};
    }
    using Gains = std::pair<BigInt, BigInt>;
};

using FirstKill = HuntTest;

TEST_F(FirstKill, TakesTheFirstLevelOnTheHuntingGround) {
    enter("사냥터설명.사냥터1");
    standStill();
    ASSERT_EQ(data.신칼경험치넘버, 1);
    kill();
    EXPECT_GE(data.몬스터경험치, 1);
    EXPECT_EQ(data.칼, 2);
    EXPECT_EQ(data.신칼경험치넘버, 2);
    EXPECT_EQ(data.신칼데미지, 100);
    EXPECT_EQ(data.신칼경험치, 96);
    EXPECT_TRUE(sees("LEVEL UP!") && seesPicture(kit::art::sword(2)));
}

TEST_F(ExperienceTrack, SwordsRiseOneLevelACheckAndGoRoundFromTheSecond) {
    // Nine checks from level 1 to 10; the twenty below make 30.
    for (int level = 2; level <= 10; ++level) step();
    EXPECT_EQ(data.신칼경험치, 856);
    EXPECT_EQ(data.신칼데미지, 833'350);
    for (int level = 11; level <= 30; ++level) step();
    EXPECT_EQ(data.칼, 30);
    EXPECT_EQ(step(), Gains(2'500'000, 1'000));
    // After sword 30 the cycle goes back to 2, not 1, while the level number runs on to 31.
    EXPECT_EQ(data.칼, 2);
    EXPECT_EQ(data.신칼경험치넘버, 31);

    // One point short gains nothing. Experience equal to the threshold is enough, as the cases of
    // the lone track show.
    data.몬스터경험치 = data.신칼경험치 - 1;
    EXPECT_EQ(step(), Gains(0, 0));
}

TEST_F(ExperienceTrack, AxesMultiplyTheGainAndEndAtForty) {
    // Axe, level, then the expected gains. At level 50 the damage gains are 10,000,000 times 1.5
    // for axe 1 and times 11 for axe 20, which is half the axe plus one. At axe 40 the damage
    // stops while the threshold still grows.
    const std::tuple<int, int, std::int64_t, int> cases[]{{1, 50, 15'000'000, 2'000'000},
                                                          {1, 100, 300'000'000, 1'000'000},
                                                          {20, 50, 110'000'000, 3'000'000},
                                                          {40, 140, 0, 2'000'000}};
    for (const auto& [axe, level, damage, threshold] : cases) {
        data.도끼 = axe;
        data.신칼경험치넘버 = level;
        EXPECT_EQ(step(), Gains(damage, threshold)) << axe << " " << level;
    }
    EXPECT_EQ(data.도끼, 40);
    EXPECT_EQ(data.신칼경험치넘버, 140);
}

}  // namespace

namespace {

/// The track on a picture of its own, counting the level-up effects that it makes.
class TrackOnItsOwn : public GameTest {
protected:
    TrackOnItsOwn() {
        stage([this](Scene& scene) {
            // The picture has to exist before the track is attached, which is given a reference to
            // it.
            picture = &kit::picture(scene.screen(), {}, {});
            const Template effect = [this](Scene& where, Vec3 at) -> Object& {
                // Notes the place of the effect and still returns a real object, as the track
                // expects one.
                effects.push_back(at);
                return kit::worldObject(where, at);
            };
            track = &scene.attach<growth::xin칼script>({effect, *picture, kit::art::weapon});
        });
        // Effects made while the stage was being set up must not count.
        effects.clear();
    }
    ui::Image* picture = nullptr;
    growth::xin칼script* track = nullptr;
    std::vector<Vec3> effects;
    state::MainData& data = DataController;
};

TEST_F(TrackOnItsOwn, WeaponsOutsideTheirRowsStillFollowTheRules) {
    // sword, axe before; sword, axe and levels gained after one passing check
    const std::array<int, 5> cases[]{{35, 0, 2, 0, 1},  {30, 0, 2, 0, 1},  {-3, 0, -2, 0, 1}, {0, 0, 1, 0, 1},
                                     {5, -1, 5, -1, 0}, {0, 39, 0, 40, 1}, {0, 40, 0, 40, 0}, {0, 52, 0, 52, 0}};
    for (const auto& [sword, axe, swordAfter, axeAfter, levels] : cases) {
        SCOPED_TRACE(testing::Message() << sword << " " << axe);
        data.칼 = sword;
        data.도끼 = axe;
        data.신칼경험치넘버 = 5;
        // Exactly at the threshold, so the check passes and only the weapon decides what happens.
        data.몬스터경험치 = data.신칼경험치 = 1'000;
        effects.clear();
        track->경험치최종();
        EXPECT_EQ(data.칼, swordAfter);
        EXPECT_EQ(data.도끼, axeAfter);
        EXPECT_EQ(data.신칼경험치넘버, 5 + levels);
        EXPECT_EQ(data.신칼경험치 > 1'000, axe >= 0);  // the threshold grows even at the last axe
        // Compares number and place at once: one effect for a level gained, none otherwise.
        EXPECT_EQ(effects, std::vector<Vec3>(levels, state::kRewardPoint));
    }
}

TEST_F(TrackOnItsOwn, TheAxeOverridesTheSwordAndAWeaponWithNoPictureLeavesTheLast) {
    using kit::art::axe;
    using kit::art::sword;
    // The order of the rows matters. Axe 41, sword 31 and sword 0 have no picture and must leave
    // axe 40 standing from the row before, while a negative axe falls back to the sword.
    const std::tuple<int, int, ui::Sprite, float> cases[]{
        {7, 0, sword(7), -90}, {7, 1, axe(1), -40},   {0, 39, axe(39), -40}, {0, 40, axe(40), -40},
        {0, 41, axe(40), -40}, {31, 0, axe(40), -40}, {0, 0, axe(40), -40},  {30, -2, sword(30), -90},
    };
    for (const auto& [held, axeLevel, sprite, rotation] : cases) {
        data.칼 = held;
        data.도끼 = axeLevel;
        track->이미지나오기();
        EXPECT_EQ(picture->sprite, sprite) << held << " " << axeLevel;
        EXPECT_EQ(picture->rotation, rotation) << held << " " << axeLevel;
    }
}

}  // namespace
