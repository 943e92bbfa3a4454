/*
 * Plays the older fever, relic and field race in the trial scene, then the older advert buffs on a
 * bare stage. The fixture reaches the scene through the developer doors, and the trial buttons set
 * off the effects at once. Effects that run for a time are checked just before and just after
 * their end.
 */
#include "combat/older_fever.hpp"
#include "hub/older_advert_buffs.hpp"
#include "scenes/kit/widgets.hpp"
#include "support/game_test.hpp"

namespace {

auto& data = DataController;

class ProvingGround : public DeveloperTest {
protected:
    // 시험장 is entered from scene 2, so the two doors must be taken in this order.
    ProvingGround() {
        press("씬전환.changescene", "2");
        press("씬전환.changescene", "시험장");
    }
};

TEST_F(ProvingGround, OlderFeverLastsTenSecondsFromItsTrigger) {
    const auto fever = [] {
        return fmt::format("{} {} {} {} {}", data.피버골드획득, data.피버공격력증가, data.피버적생성딜레이,
                           data.피버적용유무, data2.메테오피버타임);
    };
    data2.메테오딜레이 = 2;
    data.몬스터처치횟수 = 40;
    EXPECT_EQ(fever(), "1 1 0 0 0");
    press("trial.fever");
    // 9.9 and then 0.2 more seconds put the two checks on either side of the ten-second end.
    wait(9.9);
    EXPECT_EQ(fever(), "2 2 0.2 1 0.5");
    EXPECT_EQ(data.몬스터처치횟수, 0);
    wait(0.2);
    EXPECT_EQ(fever(), "1 1 0 0 0");
}

TEST_F(ProvingGround, FeverGoldPaysAtEveryTouchUntilTheNextMonsterComes) {
    data.일반몬스터골드보상저장 = 1000;
    // Waits for a dead monster whose reward has taken on the 1000 saved above; a tap during fever
    // pays twice that, 2000 before the item's factor.
    ASSERT_TRUE(waitUntil([] { return data.일반몬스터hp <= 0 && data.일반몬스터골드보상 == 1000; }, 30));
    data.gold = 0;
    press("trial.fever");
    press("피버골드터치.피버골드");
    press("피버골드터치.피버골드");
    const BigInt each = 2000 * BigInt(data.골드획득5배아이템);
    EXPECT_EQ(data.gold, each * 2);
    EXPECT_TRUE(sees("+" + number::grouped(each) + "원"));

    ASSERT_TRUE(waitUntil([] { return data.일반몬스터hp > 0; }));
    press("피버골드터치.피버골드");
    EXPECT_EQ(data.gold, each * 2);
}

TEST_F(ProvingGround, OlderRelicCastsAndItsMeteorMeetsTheRisingNumber) {
    data2.메테오보유여부 = 1;
    data2.메테오딜레이 = 2.8F;
    data2.메테오mp소모 = 20;
    press("trial.number");
    EXPECT_TRUE(waitUntil([&] { return application.lastLine == "나오기"; }, 2.5));
}

TEST_F(ProvingGround, FeverStarsScatterAndGo) {
    press("trial.star");
    // The handle turns false once the object is gone, which a plain pointer could not show.
    const Handle<Object> star = scene().find<combat::뮤렌피버타임>()->object();
    EXPECT_NE(star->position, (Vec3{2.1F, 0, 0}));
    wait(2.9);
    EXPECT_TRUE(star);
    wait(0.2);
    EXPECT_FALSE(star);
}

TEST_F(ProvingGround, TheDrawerLeadsIntoTheFieldRace) {
    data.보스티켓 = 10;
    EXPECT_FALSE(canPress("xinbossstage.랜덤맵"));
    press("뮤란전용.열기");
    EXPECT_EQ(player::auditScreen(*this), "");
    press("xinbossstage.보스레이스시작");
    wait(2);
    EXPECT_TRUE(seesPicture("backdrops/boss"));
    EXPECT_FALSE(canPress("뮤란전용.닫기"));
    EXPECT_EQ(player::auditScreen(*this), "");
}

using OlderAdvertBuffs = GameTest;

TEST_F(OlderAdvertBuffs, EachRunsForItsOwnTimeAfterTheSceneOpens) {
    stage([](Scene& scene) {
        ui::Text& left = kit::label(scene.screen(), {0, 0, 300, 50}, "");
        scene.attach<hub::광고>({.보스처치2배 = {1},
                                 .골드획득5배 = {30, hub::BuffDisplay({{left}, &left})},
                                 .공격력5배 = {2},
                                 .칼경험치5배 = {3},
                                 .자동사냥속도 = {4}});
    });
    EXPECT_TRUE(sees("남은시간: 29초"));
    // One buff drops out per row, after 1, 2, 3 and 4 seconds; the gold buff stays at 5
    // throughout.
    for (const char* shares : {"2 5 5 0.1 5", "0 5 5 0.1 5", "0 1 5 0.1 5", "0 1 1 0.1 5", "0 1 1 0 5"}) {
        EXPECT_EQ(fmt::format("{} {} {} {} {}", data.보스처치2배적용아이템, data.공격력5배, data.칼경험치5배,
                              data.자동사냥광고, data.골드획득5배),
                  shares);
        wait(1.01 + platform::kFrameSeconds);
    }
    // Five waits of a little over a second and these 25 pass the 30 seconds of the gold buff.
    wait(25);
    EXPECT_EQ(data.골드획득5배, 1);
    EXPECT_FALSE(sees("남은시간"));
}

}  // namespace
