/*
 * Plays rewarded adverts through two managers, each living in its own scene, and checks what they
 * pay, show and leave behind. A Place supplies the scene, the button that opens the panel and the
 * prefix of the manager's operations, so one test body serves both. A test picks a reward by its
 * key, follows engine.timeScale down to 0 and back to 1, then reads the saved fields. The fixture
 * has already opened the scene, so whatever a test writes to data acts on a running game.
 */
#include "hub/advert_manager.hpp"

#include "support/hunt_test.hpp"

namespace {

using Ending = player::ScriptedAdverts::Ending;

struct Place {
    std::string name, scene, opener, manager;
    // GoogleTest finds this by argument-dependent lookup and prints the short name for the
    // parameter instead of its raw bytes.
    friend void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }
};

/// Both managers, each in its own scene.
class AdvertOffers : public HuntTest, public testing::WithParamInterface<Place> {
protected:
    AdvertOffers() {
        data.일반몬스터hp저장 = BigInt::power(10, 40);  // no kill pays anything meanwhile
        open(GetParam().scene);
    }

    static std::string named(const char* operation) { return GetParam().manager + "." + operation; }
    hub::AdvertManager& manager() const { return *scene().find<hub::AdvertManager>(); }
    void choose(std::string_view key) {
        // The opener is pressed only when it can be, so a reward can also be chosen while the
        // panel is still open, as random gold leaves it.
        if (canPress(GetParam().opener)) press(GetParam().opener);
        press(named("사냥터광고최종"), key);
    }
    void playToTheEnd() {
        // The stop has to be seen before the resume: timeScale is 1 before the advert starts too,
        // so waiting for 1 alone would return at once. A failed ASSERT leaves only this helper,
        // and the test goes on.
        ASSERT_TRUE(waitUntil([this] { return engine.timeScale == 0; }));
        ASSERT_TRUE(waitUntil([this] { return engine.timeScale == 1; }));
    }
    void watch(std::string_view key) {
        choose(key);
        playToTheEnd();
    }
    /// Attack, gold, experience, boss kills and spawn delay.
    std::string shares() const {
        return fmt::format("{} {} {} {} {}", data.공격력5배, data.골드획득5배, data.칼경험치5배,
                           data.보스처치2배적용아이템, data.적생성딜레이광고아이템);
    }

    // The three multipliers rest at 1, boss kills and spawn delay at 0.
    const std::string kNoBuffs = "1 1 1 0 0";
};

INSTANTIATE_TEST_SUITE_P(, AdvertOffers,
                         testing::Values(Place{"Hub", "main", "설정나오기숨기기.광고판넬보기", "New"},
                                         Place{"Battle", "사냥터", "사냥터광고.판넬열기", "사냥터광고"}));

TEST_P(AdvertOffers, EachKeyStartsItsOwnBuffWhichEndsOneFrameAfterItsTime) {
    struct Case {
        const char* key;
        // A reference to the saved field itself, so that the loop can cut short the timer the
        // manager is counting.
        Saved<float>& timer;
        const char* shares;
    };
    const Case cases[]{
        {"공5", data.광고공격력5배시간, "5 1 1 0 0"},       {"골드5", data.광고골드획득5배시간, "1 5 1 0 0"},
        {"칼경5", data.광고칼경험치5배시간, "1 1 5 0 0"},   {"보스2", data.광고보스처치2배시간, "1 1 1 2 0"},
        {"적딜", data.적생성딜레이광고시간, "1 1 1 0 0.1"},
    };
    // The count of adverts is carried across the cases, as 광고보기 grows by one with each key.
    for (int watched = 0; const auto& [key, timer, active] : cases) {
        SCOPED_TRACE(key);
        watch(key);
        EXPECT_NEAR(timer, 600, 0.02);
        EXPECT_EQ(data.광고보기, ++watched);
        EXPECT_TRUE(sees("적용되었습니다!"));
        EXPECT_TRUE(sees("9:59"));
        EXPECT_TRUE(canPress(GetParam().opener)) << "the panel and the cover are gone, and the screen is back";

        // Less than one frame is left: the next frame still applies the buff and takes the timer
        // below zero, and the buff is gone in the frames after it. The timer must then stay where
        // it is, exactly one frame lower, however many frames follow.
        timer = 0.005F;
        frames(1);
        EXPECT_EQ(shares(), active);
        frames(10);
        EXPECT_EQ(shares(), kNoBuffs);
        EXPECT_FLOAT_EQ(timer, 0.005F - platform::kFrameSeconds);
        EXPECT_FALSE(sees("0:00"));
    }
    EXPECT_EQ(data.자동사냥광고, 0);
}

TEST_P(AdvertOffers, TimersStandStillDuringAnAdvertAndASecondOneOnlyResetsThem) {
    data.적생성딜레이광고시간 = data.광고공격력5배시간 = 200;
    choose("적딜");
    EXPECT_TRUE(sees("잠시만 기다려주세요!"));
    // Read after the choice, because the frames that pass before the advert starts still count
    // down. From here to the end of the advert the attack timer may lose no more than 0.02
    // seconds.
    const float before = data.광고공격력5배시간;
    playToTheEnd();
    EXPECT_NEAR(data.광고공격력5배시간, before, 0.02);
    // The timer had about 200 seconds left and shows 600, not 800: a repeated advert sets the time
    // and does not add to it.
    EXPECT_NEAR(data.적생성딜레이광고시간, 600, 0.02);

    press(GetParam().opener);
    EXPECT_TRUE(sees("남은시간: 599초"));
    EXPECT_FALSE(canPress(named("사냥터광고최종"), "공5")) << "a running buff covers its button";
}

TEST_P(AdvertOffers, RandomGoldKeepsThePanelOpenAndWaitsForItsOwnCooldown) {
    // With no gold beforehand, the balance afterwards is the random payment itself, and the
    // expected text can be built from it.
    data.gold = 0;
    watch("랜덤골드");
    EXPECT_TRUE(data.gold >= 10'000 && data.gold <= 99'999) << data.gold.text();
    EXPECT_TRUE(sees("랜덤획득: +" + number::n0(data.gold) + "원"));
    EXPECT_EQ(data.광고보기, 1);
    // The waits of 299 and 2 seconds lie on either side of a 300 second cooldown. The spawn delay
    // timer set between them shows that another reward's running time does not hold this button
    // back.
    wait(299);
    EXPECT_FALSE(canPress(named("사냥터광고최종"), "랜덤골드"));
    data.적생성딜레이광고시간 = 100;
    wait(2);
    EXPECT_TRUE(canPress(named("사냥터광고최종"), "랜덤골드"));
}

TEST_P(AdvertOffers, TwoQuickTapsPayOnce) {
    press(GetParam().opener);
    doubleTap(named("사냥터광고최종"), "랜덤골드");
    wait(3);
    EXPECT_EQ(data.광고보기, 1);
}

TEST_P(AdvertOffers, AnAdvertThatIsSkippedOrFailsPaysNothingAndItsCoverCloses) {
    const std::pair<Ending, const char*> cases[]{{Ending::skipped, "잠시만 기다려주세요!"},
                                                 {Ending::loadFails, "잠시후 다시 이용해주세요!"},
                                                 {Ending::showFails, "잠시후 다시 이용해주세요!"}};
    for (const auto& [ending, words] : cases) {
        adverts.ending = ending;
        // A line logged by the previous case would otherwise be taken for this one's.
        application.lastLine.clear();
        choose("공5");
        wait(4);
        EXPECT_TRUE(sees(words));
        EXPECT_EQ(engine.timeScale, 1);
        EXPECT_EQ(shares(), kNoBuffs);
        EXPECT_EQ(data.광고보기, 0);
        // A skip logs nothing under either manager. The two failures log a line in the battle
        // scene, while the hub's manager stays silent.
        EXPECT_EQ(application.lastLine.empty(), ending == Ending::skipped || GetParam().manager == "New");
        if (ending == Ending::loadFails && !application.lastLine.empty()) {
            EXPECT_EQ(application.lastLine, "Error showing Ad Unit Rewarded_Android: NO_FILL - as scripted");
        }
        EXPECT_EQ(player::auditScreen(*this), "");
        // The cover stays until its own button is pressed, and it has to go before the next case
        // can choose.
        press(named("Loadingpanelclose"));
        EXPECT_FALSE(sees(words));
    }
}

TEST_P(AdvertOffers, AWatchedAdvertsBuffGoesOnAfterARestartAndIsNotPaidAgain) {
    watch("골드5");
    wait(100);
    restart();
    wait(50);
    open(GetParam().scene);
    wait(2);
    // 600 seconds less the 100 before the restart and the 2 after the scene is opened again make
    // 498. The 50 seconds spent outside the scene are not counted.
    EXPECT_NEAR(data.광고골드획득5배시간, 498, 0.5);
    EXPECT_EQ(data.광고보기, 1);
}

TEST_P(AdvertOffers, AFailureAfterTheStartResumesTheGame) {
    choose("공5");
    frames(2);
    ASSERT_EQ(engine.timeScale, 0);
    // The callback is called by hand while the game stands still, so the manager itself must set
    // timeScale back to 1.
    manager().onShowFailed("Rewarded_Android", {});
    EXPECT_EQ(engine.timeScale, 1);
}

TEST_P(AdvertOffers, AnAnswerThatOutlivesItsSceneIsDropped) {
    // The scene is opened anew at four points of the advert's course. Each time the game must run
    // on and the abandoned advert must count for nothing.
    for (const int framesBeforeLeaving : {0, 1, 5, 30}) {
        choose("공5");
        frames(framesBeforeLeaving - 1);
        open(GetParam().scene);
        wait(2);
        EXPECT_EQ(engine.timeScale, 1) << framesBeforeLeaving;
        EXPECT_EQ(data.광고보기, 0) << framesBeforeLeaving;
    }
    // An advert watched in full still pays, so the dropped ones have not blocked the manager.
    watch("공5");
    EXPECT_EQ(data.광고보기, 1);
}

TEST_P(AdvertOffers, OnlyARewardedAdvertWithAKnownKeyCounts) {
    manager().사냥터광고최종("공5");
    // The second key replaces the first before the advert ends. The message appears all the same,
    // but an unknown key brings neither a buff nor a count.
    manager().사냥터광고최종("no such key");
    playToTheEnd();
    EXPECT_TRUE(sees("적용되었습니다!"));
    EXPECT_EQ(shares(), kNoBuffs);
    EXPECT_EQ(data.광고보기, 0);

    manager().사냥터광고최종("칭호");
    playToTheEnd();
    EXPECT_EQ(data.최종보스광고확률, 600);
    // This advert also plays to its end, yet the count stays at the 1 that 칭호 brought.
    manager().LoadInerstitialAd();
    playToTheEnd();
    EXPECT_EQ(data.광고보기, 1);
}

TEST_P(AdvertOffers, TheAttackRewardAppliesThePetAgain) {
    data.펫현재 = 4;
    watch("공5");
    // 펫보석 at 1 is the trace that current pet 4 leaves when its effects are applied, here through
    // the attack reward.
    EXPECT_EQ(data.펫보석, 1);
}

TEST_P(AdvertOffers, ThePanelAndTheClocksPassTheAudit) {
    // 3e38 is close to the largest float, which gives the clocks their longest text to fit on the
    // screen.
    for (const float seconds : {0.F, 600.F, 3e38F}) {
        // The late game is prepared before the timers are set, so that the assignments below have
        // the last word.
        if (seconds > 0) player::prepareLateGame();
        data.광고공격력5배시간 = data.광고골드획득5배시간 = data.광고칼경험치5배시간 = data.광고보스처치2배시간 =
            data.적생성딜레이광고시간 = seconds;
        open(GetParam().scene);
        EXPECT_EQ(player::auditScreen(*this), "") << seconds;
        watch("랜덤골드");
        EXPECT_EQ(player::auditScreen(*this), "") << seconds;
        press("광고에러숨기기.숨기기");
        EXPECT_FALSE(sees("적용되었습니다!"));
    }
}

}  // namespace
