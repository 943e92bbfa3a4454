/*
 * Builds a small scene with a hero, a menu, a label that stands for the field's monsters, and the
 * backdrops, then starts the developer's race from its menu. A paid start swaps the field for the
 * arena, and a refused one brings it back. The last test opens the real BOSS scene to time the
 * result banner.
 */
#include "scenes/developer/field_race.hpp"

#include "bosses/race.hpp"
#include "bosses/race_monster.hpp"
#include "hunting/random_backdrop.hpp"
#include "scenes/kit/battle.hpp"
#include "scenes/kit/ground_monsters.hpp"
#include "support/game_test.hpp"

namespace {

class FieldRace : public DeveloperTest {
protected:
    FieldRace() {
        stage([](Scene& scene) {
            const Objects backdrops = kit::fieldBackdrops(scene);
            Object& hero = kit::battle(scene).hero.root;
            Object& menu = scene.screen().add(Rect{12, 900, 696, 200});
            Object& monsters = kit::label(scene.screen(), {0, 300, 200, 50}, "들판");
            scenes::addFieldRace(menu, {hero, menu, monsters, backdrops});
        });
    }
};

TEST_F(FieldRace, APaidStartTurnsTheFieldIntoAnArenaWithOneMonster) {
    DataController.보스티켓 = 12;
    wait(0.2);  // the opening swing would fell the monster at once
    press("나오기숨기기.나오기버튼", "필드레이스");
    press("xinbossstage.보스입장일회");
    EXPECT_TRUE(seesPicture("backdrops/boss") && seesPicture("monsters/monster_1"));
    EXPECT_FALSE(sees("들판") || canPress("xinbossstage.랜덤맵"));
    // Long enough for a second monster if one were to follow. A single entry costs 10 of the 12
    // tickets and stops after one kill.
    wait(20);
    EXPECT_EQ(DataController.보스몬스터처치횟수, 1);
    EXPECT_EQ(DataController.보스티켓, 2);
    EXPECT_FALSE(seesPicture("monsters/monster_2"));
}

TEST_F(FieldRace, AStartFromAFloorWithNoModelLeavesAnEmptyArena) {
    DataController.보스티켓 = 500;
    press("xinbossstage.보스500층부터");
    wait(1);
    EXPECT_TRUE(seesPicture("backdrops/boss") && !sees("들판"));
    EXPECT_EQ(scene().find<bosses::xinbossmonster>(), nullptr);
    EXPECT_EQ(DataController.보스티켓, 0);
}

TEST_F(FieldRace, EachBackdropHasItsShareOfTheRolls) {
    std::array<int, hunting::kBackdrops> rolls{};
    for (int roll = 0; roll < 150; ++roll) ++rolls.at(hunting::backdropFor(roll));
    // Rolls 0 to 10 give the first backdrop, the next thirteen take ten rolls each, and 141 to 149
    // leave nine for the last: 11 + 130 + 9 = 150.
    EXPECT_EQ(rolls, (std::array{11, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9}));
    EXPECT_TRUE(hunting::backdropFor(10) == 0 && hunting::backdropFor(11) == 1 && hunting::backdropFor(149) == 14);

    for (int draw = 0; draw < 5; ++draw) {
        press("xinbossstage.랜덤맵");
        int shown = 0;
        // The pictures count from 1, backdropFor() from 0.
        for (int backdrop = 1; backdrop <= hunting::kBackdrops; ++backdrop)
            shown += seesPicture(fmt::format("backdrops/field_{}", backdrop)) ? 1 : 0;
        // Each draw must hide the backdrop before it as well as show its own.
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(FieldRace, AStartThatCannotBePaidBringsTheFieldBack) {
    press("xinbossstage.보스100층부터");
    EXPECT_TRUE(sees("보스 티켓이 부족합니다") && sees("들판") && seesPicture("backdrops/field_1"));
    EXPECT_EQ(DataController.보스레이스자동, 0);
    press("xinbossstage.보스판넬열기");
    EXPECT_EQ(scene().name(), "BOSS");
}

using RaceResult = GameTest;

TEST_F(RaceResult, TheBannerGoesThreeSecondsAfterItShows) {
    open("BOSS");
    // The handle turns false once the object is destroyed, so it can be tested after the banner
    // has gone.
    const Handle<Object> banner = scene().find<bosses::보스레이스결과>()->object();
    wait(2.9);
    EXPECT_TRUE(banner);
    wait(0.2);
    EXPECT_FALSE(banner);
}

}  // namespace
