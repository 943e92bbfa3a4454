#include "growth/experience_track.hpp"

#include "support/hunt_test.hpp"

namespace {

class ExperienceTrack : public HuntTest {
protected:
    ExperienceTrack() {
        enterEndlessFight();
        data.몬스터경험치 = BigInt::power(10, 12);
    }
    /// The bonus damage and the threshold that one more check adds.
    std::pair<BigInt, BigInt> step() {
        const BigInt damage = data.신칼데미지, threshold = data.신칼경험치;
        scene().find<growth::xin칼script>()->경험치최종();
        return {data.신칼데미지 - damage, data.신칼경험치 - threshold};
    }
    using Gains = std::pair<BigInt, BigInt>;
};

TEST_F(ExperienceTrack, SwordsRiseOneLevelACheckAndGoRoundFromTheSecond) {
    for (int level = 2; level <= 10; ++level) step();
    EXPECT_EQ(data.신칼경험치, 856);
    EXPECT_EQ(data.신칼데미지, 833'350);
    for (int level = 11; level <= 30; ++level) step();
    EXPECT_EQ(data.칼, 30);
    EXPECT_EQ(step(), Gains(2'500'000, 1'000));
    EXPECT_EQ(data.칼, 2);
    EXPECT_EQ(data.신칼경험치넘버, 31);

    data.몬스터경험치 = data.신칼경험치 - 1;
    EXPECT_EQ(step(), Gains(0, 0));
}

TEST_F(ExperienceTrack, AxesMultiplyTheGainAndEndAtForty) {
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
