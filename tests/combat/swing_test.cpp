/*
 * Checks that swings last, hit and put the weapon back as the hero's levels and speed demand.
 * Tests set sword, axe and speed in the global data, start a swing by button or direct call and
 * count the hits over a stretch of time. Auto attack would add hits of its own, so single swings
 * are measured after standing still. The last two tests work on the swing arm and the weapon poses
 * directly.
 */
#include <algorithm>

#include "combat/hero.hpp"
#include "combat/hit_objects.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/widgets.hpp"
#include "support/hunt_test.hpp"

namespace {

class Swing : public HuntTest {
protected:
    bool swinging() { return std::ranges::any_of(scene().findAll<platform::Animator>(), &platform::Animator::playing); }
    /// Seconds that the swing started by the operation lasts, to a frame or two.
    double swingTime(const std::function<void()>& swing) {
        swing();
        int played = 0;
        // The first frame lets the swing begin before it is looked for. No swing gives 0, and one
        // that does not end is cut off at 1,000 frames.
        for (frames(1); swinging() && played < 1000; ++played) frames(1);
        return played / static_cast<double>(platform::kFramesPerSecond);
    }
};

TEST_F(Swing, EveryWeaponLandsExactlyOneHitASwingAndIsBackInHand) {
    enterEndlessFight();
    standStill();
    const auto swingOnce = [this](int sword, int axe, const ui::Sprite& sprite) {
        data.칼 = sword;
        data.도끼 = axe;
        const int before = hits();
        press("주인공.최종공격");
        wait(1);
        EXPECT_EQ(hits() - before, 1) << sprite;
        EXPECT_TRUE(seesPicture(sprite)) << sprite;
    };
    for (int sword = 1; sword <= 30; ++sword) swingOnce(sword, 0, kit::art::sword(sword));
    // Odd axes come with sword 30 and even ones with no sword, so the axe must win over the sword.
    // Axes above 40 share the picture of 40.
    for (int axe = 1; axe <= 43; ++axe) swingOnce(axe % 2 * 30, axe, kit::art::axe(std::min(axe, 40)));
}

TEST_F(Swing, HitsASecondFollowTheSpeedUpToTen) {
    for (const int axe : {0, 30}) {
        // The rate is (speed + 2) / 2.2: a speed of 5 gives 7 / 2.2, and 20 gives 22 / 2.2 = 10,
        // where it stops rising.
        for (const auto& [speed, perSecond] : {std::pair{5.F, 7 / 2.2},
                                               {5.1F, 7.1 / 2.2},
                                               {12.F, 14 / 2.2},
                                               {19.9F, 21.9 / 2.2},
                                               {20.F, 10.0},
                                               {90.F, 10.0}}) {
            data.도끼 = axe;
            // Must precede the start of the fight, as the hero takes its speed when it starts.
            data.신자동사냥속도 = speed;
            enterEndlessFight();
            wait(2);
            const int before = hits();
            wait(110);
            EXPECT_NEAR(hits() - before, perSecond * 110, 1.01) << speed;
        }
    }
}

TEST_F(Swing, OneStopEndsAutoAttackEvenIfItWasStartedTwice) {
    enterEndlessFight();
    // Entering the fight already sets the hero attacking although this flag is 0; the press below
    // starts it a second time.
    EXPECT_EQ(data.신자동사냥, 0);
    press("사냥시작스크립트.자동사냥시작");
    standStill();
    const int before = hits();
    wait(3);
    EXPECT_EQ(hits(), before);
    EXPECT_EQ(data.신자동사냥, 0);
}

TEST_F(Swing, TheOtherWaysToStrikeLandOneHitEachAndThePooledOneAgainWhenReused) {
    enterEndlessFight();
    standStill();
    const auto hitsOf = [this](auto* script, auto operation) {
        const int before = hits();
        (script->*operation)();
        wait(1);
        return hits() - before;
    };
    using combat::Justattack, combat::주인공;
    EXPECT_EQ(hitsOf(scene().find<Justattack>(), &Justattack::Bulletopen), 1);
    for (int use = 0; use < 2; ++use) EXPECT_EQ(hitsOf(scene().find<Justattack>(), &Justattack::Bulletopen2), 1);
    // Between axe 20 and axe 21 this swing stops landing hits, unlike the tapped one.
    for (const auto& [axe, landed] : {std::pair{20, 1}, {21, 0}}) {
        data.도끼 = axe;
        EXPECT_EQ(hitsOf(scene().find<주인공>(), &주인공::신자동사냥새로), landed) << axe;
    }
}

TEST_F(Swing, TheSpeedIsTakenAsTheHeroStartsAndOnlyTheOtherSwingReadsItAfresh) {
    enterEndlessFight();
    standStill();
    const auto tap = [this] { press("주인공.최종공격"); };
    const auto otherSwing = [this] { scene().find<combat::주인공>()->신자동사냥새로(); };
    // A swing takes 2.2 s at "swordspeed" 1; the hero starts with 5 + 5 - 3.
    const double atStart = 2.2 / 7;
    EXPECT_NEAR(swingTime(tap), atStart, 0.04);
    data.신자동사냥속도 = 8;
    EXPECT_NEAR(swingTime(tap), atStart, 0.04);
    EXPECT_NEAR(swingTime(otherSwing), 2.2 / 15, 0.04);

    data.칼 = 0;
    const int before = hits();
    EXPECT_EQ(swingTime(tap), 0);
    wait(3);
    EXPECT_EQ(hits(), before);
}

TEST_F(Swing, TheWatcherLooksAtTheSwordAndTheAxeEachByItsOwnLevel) {
    enterEndlessFight();
    standStill();
    const struct {
        const char* state;
        int axe, autoAttack;
        ui::Sprite restored;  ///< in hand as the swing ends; nothing while it stays hidden
        float rotation;
    } cases[]{{"sword3", 25, 0, kit::art::sword(3), -130},
              {"sword3", 3, 0, kit::art::sword(3), -130},
              {"axe3", 3, 0, kit::art::axe(3), -69.667F},
              {"sword3", 3, 1, "", 0},
              {"axe4", 3, 0, "held", 0}};
    for (const auto& [state, axe, autoAttack, restored, rotation] : cases) {
        data.칼 = 3;
        data.도끼 = axe;
        data.신자동사냥 = autoAttack;
        ui::Image& hand = kit::picture(scene().stage(), {}, "held");
        // Filled after the animator exists, since the arm refers to it, while the animator's
        // callbacks refer to the arm. They run once a swing is requested, when both are ready.
        std::optional<combat::SwingArm> arm;
        std::vector<bool> due;
        const auto watch = [&] { due.push_back(arm->watch(kit::art::weapon)); };
        auto& anim = scene().attach<platform::Animator>(platform::Animator::Clip{.trigger = "attack",
                                                                                 .seconds = 0.05F,
                                                                                 .state = [state] { return state; },
                                                                                 .atStart = watch,
                                                                                 .atEnd = watch});
        arm.emplace(combat::SwingArm{anim, hand});
        arm->requestSwing(1);
        wait(0.2);
        // The watch at the start reports a due hit if the level in the state matches the weapon's
        // own, and the watch at the end does not, so a swing yields one hit. For axe4 with axe 3
        // nothing matches and the picture is left alone.
        EXPECT_EQ(due, (std::vector{restored != "held", false})) << state << ' ' << axe;
        EXPECT_EQ(hand.sprite, restored) << state << ' ' << axe << ' ' << autoAttack;
        EXPECT_EQ(hand.rotation, rotation) << state << ' ' << axe;
        // Its callbacks refer to locals of this round, so it must go before they do.
        anim.object().destroy();
    }
}

TEST_F(Swing, TheWeaponRestsInThePoseOfItsLevel) {
    using combat::Weapon;
    Object hand;
    Weapon{Weapon::Kind::sword, 14}.restIn(hand);
    EXPECT_EQ(hand.position, (Vec3{0.106F, -1.197F, -1}));
    Weapon{Weapon::Kind::axe, 5}.restIn(hand);
    EXPECT_EQ(hand.position, (Vec3{0.252F, -1.195F, -1}));
    EXPECT_EQ(hand.rotation, -69.667F);
    // An axe of level 1 swings as "axe0", while level 3 in the watcher test goes with "axe3".
    EXPECT_EQ((Weapon{Weapon::Kind::axe, 1}.swingState()), "axe0");
}

}  // namespace
