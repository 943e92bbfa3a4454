#include "combat/hero.hpp"
#include "combat/hit_objects.hpp"
#include "scenes/kit/art.hpp"
#include "support/hunt_test.hpp"

namespace {

using Swing = HuntTest;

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
    for (int axe = 1; axe <= 43; ++axe) swingOnce(axe % 2 * 30, axe, kit::art::axe(std::min(axe, 40)));
}

TEST_F(Swing, HitsASecondFollowTheSpeedUpToTen) {
    for (const int axe : {0, 30}) {
        for (const auto& [speed, perSecond] : {std::pair{5.F, 7 / 2.2},
                                               {5.1F, 7.1 / 2.2},
                                               {12.F, 14 / 2.2},
                                               {19.9F, 21.9 / 2.2},
                                               {20.F, 10.0},
                                               {90.F, 10.0}}) {
            data.도끼 = axe;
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
    for (const auto& [axe, landed] : {std::pair{20, 1}, {21, 0}}) {
        data.도끼 = axe;
        EXPECT_EQ(hitsOf(scene().find<주인공>(), &주인공::신자동사냥새로), landed) << axe;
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
    EXPECT_EQ((Weapon{Weapon::Kind::axe, 1}.swingState()), "axe0");
}

}  // namespace
