/*
 * Checks that the outfit in the saved game is the one the scenes draw, from the dress room to the
 * battle. The tests change it by taps or by writing to data and outfit, then look for sprites with
 * worn(), which accepts only pictures on the hero himself. Several write their flags before they
 * open a scene, because opening the dress room is what turns a worn flag into the current number.
 * Later tests cover the preview's swings, the drop of costume pieces and the developer's controls.
 */
#include <algorithm>

#include "platform/animator.hpp"
#include "scenes/kit/art.hpp"
#include "support/hunt_test.hpp"

namespace {

namespace art = kit::art;

class Costumes : public HuntTest {
protected:
    /// The hero's own layers: the dress room's shelves show the same pictures.
    const ui::Image* worn(const ui::Sprite& sprite) {
        const ui::Image* found = nullptr;
        scene().refreshDisplays();
        scene().forEachObject([&](Object& object) {
            const auto* image = dynamic_cast<ui::Image*>(&object);
            if (!image || !image->shown() || image->sprite != sprite) return;
            // A picture at any depth below the shadow counts. If several match, the last one
            // visited is returned; if none does, the result is null.
            for (Object* above = image->parent(); above; above = above->parent()) {
                const auto* holder = dynamic_cast<ui::Image*>(above);
                if (holder && holder->sprite == "hero/shadow") found = image;
            }
        });
        return found;
    }
    // Looks at the current scene first, then after a restart, so that the outfit has to come back
    // from the saved game, and then in three named scenes. It ends in 코스튬2, where the caller's
    // next taps find their buttons.
    void expectEverywhere(const std::vector<ui::Sprite>& on, const std::vector<ui::Sprite>& off) {
        const auto check = [&] {
            for (const auto& sprite : on) EXPECT_TRUE(worn(sprite)) << sprite << " in " << scene().name();
            for (const auto& sprite : off) EXPECT_FALSE(worn(sprite)) << sprite << " in " << scene().name();
        };
        check();
        restart();
        check();
        for (const char* name : {"main", "사냥터", "코스튬2"}) {
            open(name);
            check();
        }
    }
    bool swinging() { return std::ranges::any_of(scene().findAll<platform::Animator>(), &platform::Animator::playing); }

    state::Accessories& outfit = data코스튬script;
};

TEST_F(Costumes, WhatIsChosenShowsEverywhereUntilItIsAllTakenOff) {
    // Enough for three accessories at 50 each. The Santa outfit is put on as well and the pieces
    // still end at exactly 0, so it costs none.
    data.의상조각 = 150;
    open("main");
    press("메인스크립트.의상버튼");
    press("Costumemenu.Equipopen", "3");
    press("산타코스튬.산타장착");
    for (const auto& [tab, item] : {std::pair{"모자버튼", "드레스룸.빨간모자"},
                                    {"장갑버튼", "장갑스크립트.검정장갑"},
                                    {"꼬리버튼", "기본꼬리스크립트.흰기본꼬리"}}) {
        press(fmt::format("코스튬메뉴스크립트.{}", tab));
        for (const char* step : {"보기버튼", "구매하기버튼", "장착"}) press(fmt::format("{}{}", item, step));
        EXPECT_EQ(player::auditScreen(*this), "");
    }
    EXPECT_EQ(data.의상조각, 0);
    const std::vector<ui::Sprite> bought{art::hatLeft(2),     art::hatRight(2), art::gloveLeft(10),
                                         art::gloveRight(10), art::tail(1),     "hero/santa"};
    expectEverywhere(bought, {art::skin(1)});

    press("전체장착해제스크립트.전체장착해제");
    EXPECT_TRUE(canPress("산타코스튬.산타장착"));
    // The restart inside this check also proves that taking everything off was saved.
    expectEverywhere({art::skin(3), art::gloveLeft(0), art::ownTail(3)}, bought);
    // Taking everything off ends the wearing, not the owning: hat 2 stays bought.
    EXPECT_EQ(outfit.모자.진짜여부[2], 1);
}

TEST_F(Costumes, AnAccessoryCostsFiftyPiecesOnceAndOneOfAKindIsWorn) {
    data.의상조각 = 49;
    open("코스튬2");
    press("코스튬메뉴스크립트.장갑버튼");
    wait(2);
    // The snapshot holds every saved property, so the refused purchase must leave no trace
    // anywhere, not just in the pieces.
    const auto before = savedGame();
    press("장갑스크립트.초록장갑구매하기버튼");
    EXPECT_TRUE(sees("의상조각이 부족합니다"));
    EXPECT_EQ(savedGame(), before);
    EXPECT_FALSE(canPress("장갑스크립트.초록장갑장착"));

    data.의상조각 = 100;
    // A purchase flag standing on a hat, which buying gloves is expected to clear.
    outfit.모자.결제[4] = 1;
    doubleTap("장갑스크립트.초록장갑구매하기버튼");
    EXPECT_EQ(data.의상조각, 50);
    EXPECT_EQ(outfit.모자.결제[4], 0);
    EXPECT_EQ(outfit.장갑.장착여부[7], 1);  // the second tap met the wear button
    press("장갑스크립트.빨간장갑구매하기버튼");
    // Buying alone does not put a glove on: 2 is owned now, but 7 stays worn until the next press
    // swaps them.
    EXPECT_EQ(outfit.장갑.장착여부[2], 0);
    press("장갑스크립트.빨간장갑장착");
    EXPECT_EQ(outfit.장갑.장착여부[7], 0);
    EXPECT_EQ(outfit.장갑번호, 2);
}

TEST_F(Costumes, AViewedColourShowsInTheDressRoomOnly) {
    outfit.모자.진짜여부[2] = outfit.모자.장착여부[2] = 1;
    for (const int ownsWhite : {0, 1}) {
        outfit.모자.진짜여부[1] = ownsWhite;
        open("코스튬2");
        // On the second pass the number starts from the 0 that the first pass left, so reading 2
        // here shows that opening the room sets it from the worn flag.
        EXPECT_EQ(outfit.모자번호, 2);
        press("코스튬메뉴스크립트.모자버튼");
        press("드레스룸.검정모자보기버튼");
        EXPECT_TRUE(worn(art::hatLeft(10)));
        press("드레스룸.나가기");
        EXPECT_EQ(scene().name(), "main");
        // Without hat 1 the viewed number is dropped (0 * 10 = 0), with it the number stays (1 *
        // 10 = 10). The main scene draws the worn hat 2 either way.
        EXPECT_EQ(outfit.모자번호, ownsWhite * 10);
        EXPECT_TRUE(worn(art::hatLeft(2)));
    }
}

TEST_F(Costumes, TheBattleHeroTakesTheLastWornColourAndIgnoresStrayNumbers) {
    // Two gloves are flagged as worn at once, and the higher place, 10, is the one drawn. The
    // devil tail shows by its number alone, while hat number 3 and horn number 11 draw nothing.
    outfit.장갑.장착여부[1] = outfit.장갑.장착여부[10] = 1;
    outfit.모자번호 = 3;
    outfit.외뿔번호 = 11;
    outfit.악마꼬리번호 = 4;
    open("사냥터");
    EXPECT_TRUE(worn(art::gloveRight(10)));
    EXPECT_TRUE(worn(art::devilTail(4)));
    EXPECT_FALSE(worn(art::hatLeft(3)));
    EXPECT_FALSE(worn(art::hornLeft(11)));
}

TEST_F(Costumes, ThePreviewHoldsEveryWeaponAndSwingsOnATapOrWithoutPause) {
    outfit.외뿔번호 = 2;
    outfit.악마꼬리번호 = 5;
    for (const int axe : {0, 1, 20, 21, 40}) {
        data.도끼 = axe;
        data.신자동사냥 = 1;
        open("코스튬2");
        // Axe 0 stands for having none, so the hero holds the sword.
        const ui::Sprite weapon = axe == 0 ? art::sword(1) : art::axe(axe);
        EXPECT_FALSE(swinging()) << weapon;  // not even for the horn and the devil tail that it puts on
        EXPECT_TRUE(worn(art::hornLeft(2)) && worn(art::devilTail(5)));
        press("주인공코스튬.tap");
        EXPECT_TRUE(swinging()) << weapon;
        press("모션선택스크립트.사냥모션");
        // Longer than a single swing lasts, so a hero still swinging now must be repeating it.
        wait(3);
        EXPECT_TRUE(swinging()) << weapon;
        press("모션선택스크립트.기본모션");
        wait(2);
        EXPECT_FALSE(swinging()) << weapon;
        EXPECT_TRUE(seesPicture(weapon)) << weapon;
        EXPECT_FALSE(seesPicture("effects/sparkle")) << weapon;
    }
}

TEST_F(Costumes, AnAxeWonInMidBattleRestsAsIfTheHeroHadBroughtIt) {
    const auto restingAxe = [this] {
        enterEndlessFight();
        standStill();
        data.도끼 = 1;
        press("주인공.최종공격");
        wait(1);
        const ui::Image* axe = worn(art::axe(1));
        platform::Pose pose;
        // The motion's rotation is added and its scale multiplied, so that the tuple describes the
        // axe as it is drawn and not only its stored fields.
        axe->motion(pose, 0);
        return std::tuple(axe->worldPosition(), axe->rotation + pose.rotation, axe->scale.x * pose.scale.x);
    };
    // The order of the calls makes the difference: the first enters without the axe and gains it
    // during the fight, the second finds 도끼 already at 1 and brings it along.
    const auto won = restingAxe();
    EXPECT_EQ(won, restingAxe());
}

TEST_F(Costumes, TwoUltraKillsInAHundredDropAPiece) {
    data.초극하드스테이지 = 1;
    data.스테이지3몬스터넘버스테이지 = 0;
    // Too many hit points for the hero to get through, so each death comes from kill(), which sets
    // them to 0.
    data.초극하드일반몬스터hp저장 = BigInt::power(10, 40);
    open("사냥터");
    for (int kills = 0; kills < 3000; ++kills) kill();
    // Two in a hundred of 3000 kills are 60. The standard deviation is the root of 3000 * 0.02 *
    // 0.98, about 7.7, so 22 allows nearly three of them.
    EXPECT_NEAR(data.의상조각.get().toInt(), 60, 22);
}

TEST_F(Costumes, TheSantaPanelWearsAndTakesOffAndReadsAStrayFlagAsOff) {
    open("코스튬2");
    press("산타코스튬.산타장착");
    EXPECT_EQ(outfit.산타장착여부, 1);
    EXPECT_EQ(outfit.산타번호, 1);
    EXPECT_TRUE(worn("hero/santa"));
    press("산타코스튬.산타벗기");
    EXPECT_EQ(outfit.산타장착여부, 0);
    EXPECT_EQ(outfit.산타번호, 1) << "only unequip-all clears it";
    EXPECT_FALSE(worn("hero/santa"));
    EXPECT_TRUE(canPress("산타코스튬.산타장착"));

    // Neither 0 nor 1. Opening the room is expected to write it back as 0.
    outfit.산타장착여부 = 2;
    open("코스튬2");
    EXPECT_EQ(outfit.산타장착여부, 0);
    EXPECT_TRUE(canPress("산타코스튬.산타장착"));
}

TEST_F(Costumes, ThePreviewSwingsAtTheHuntSpeedAloneWithoutTheCostumeBonus) {
    const auto swingFrames = [this](float speed, int bonus) {
        data.신자동사냥속도 = speed;
        outfit.산타공격속도 = bonus;
        open("코스튬2");
        press("주인공코스튬.tap");
        int frames = 0;
        // The limit of 600 frames ends the loop even if a swing never does. Inside, this-> is
        // needed because the local counter hides the method frames.
        while (swinging() && frames < 600) {
            this->frames(1);
            ++frames;
        }
        return frames;
    };
    const int plain = swingFrames(2, 1);
    EXPECT_EQ(swingFrames(2, 40), plain);
    EXPECT_LT(swingFrames(6, 1), plain) << "the hunt speed does set it";
}

using CostumeTools = DeveloperTest;

TEST_F(CostumeTools, OnlyADeveloperRaisesTheBonuses) {
    open("코스튬2");
    press("Costumemenu.Santa");
    EXPECT_TRUE(sees("데미지 X3\n칼경험치 X3\n공격속도 +6"));
    // The room is opened again so that its buttons are judged in a scene made without the
    // developer's rights.
    engine.developer = false;
    open("코스튬2");
    EXPECT_FALSE(canPress("Costumemenu.Santa"));
}

}  // namespace
