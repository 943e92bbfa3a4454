/*
 * Checks the text of the hunting panel and the auto hunt that it starts. The tests write saved
 * values first and then open the scene, because the tier and the speed floor are judged on what
 * the panel finds there. The monster count is refreshed by calling the panel directly, so that no
 * fight changes the numbers in between.
 */
#include "hunting/hunting_panel.hpp"
#include "support/hunt_test.hpp"

namespace {

using HuntingPanel = HuntTest;

TEST_F(HuntingPanel, NamesTheTierOfTheGround) {
    const auto tierShown = [this] {
        // The opening bracket keeps the second label from matching inside the third. An empty
        // result means that no tier is shown.
        for (const char* tier : {"<노말>", "<하드>", "<극하드>", "<경험치던전>"}) {
            if (sees(tier)) return tier;
        }
        return "";
    };
    // The last row has an ultra stage set, and then the panel names no tier.
    for (const auto& [ground, ultraStage, tier] : {std::tuple{5, 0, "<노말>"},
                                                   {109, 0, "<노말>"},
                                                   {250, 0, "<하드>"},
                                                   {811, 0, "<극하드>"},
                                                   {10'000, 0, "<경험치던전>"},
                                                   {0, 3, ""}}) {
        data.스테이지3몬스터넘버스테이지 = ground;
        data.초극하드스테이지 = ultraStage;
        open("사냥터");
        EXPECT_STREQ(tierShown(), tier) << ground;
    }
}

TEST_F(HuntingPanel, CountsTheMonstersLeftAndKeepsTheCountWhenNoneAre) {
    enterEndlessFight();
    auto* panel = scene().find<hunting::사냥시작스크립트>();
    data.신칼경험치넘버 = 12;
    data.신칼경험치 = 100;
    // The experience exactly at the threshold leaves the line as it was.
    for (const auto& [experience, line] : {std::pair{58, "남은몬스터수: 42"},
                                           {100, "남은몬스터수: 42"},
                                           {101, "마지막! 한마리!"},
                                           {100, "마지막! 한마리!"},
                                           {99, "남은몬스터수: 1"}}) {
        data.몬스터경험치 = experience;
        panel->사냥텍스트();
        EXPECT_TRUE(sees(line) && sees("LV 12")) << experience;
    }
}

TEST_F(HuntingPanel, StartsAutoHuntByItselfAndShowsItsSpeedCutToAWholeNumber) {
    data.신자동사냥속도 = 7.4F;
    data코스튬script.산타공격속도 = 1;
    open("사냥터");
    EXPECT_EQ(data.신자동사냥, 0);
    EXPECT_TRUE(canPress("사냥시작스크립트.자동사냥시작"));
    wait(0.55);
    EXPECT_EQ(data.신자동사냥, 1);
    EXPECT_TRUE(sees("자동사냥속도: 839%"));
    EXPECT_FALSE(sees("전투 준비!"));
    press("사냥시작스크립트.자동사냥중지");
    EXPECT_EQ(data.신자동사냥, 0);
    EXPECT_FALSE(sees("자동사냥속도") || sees("전투 준비!"));  // the panel that went stays away

    // The second controller puts the speed up to its floor.
    for (const auto& [stored, floor] : {std::pair{3.F, 5.F}, {5.F, 5.F}, {5.1F, 5.1F}}) {
        data.신자동사냥속도 = stored;
        open("사냥터");
        EXPECT_EQ(data.신자동사냥속도, floor) << stored;
    }
}

}  // namespace
