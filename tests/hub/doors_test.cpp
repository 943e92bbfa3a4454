#include "support/game_test.hpp"

namespace {

auto& data = DataController;

class HubDoors : public GameTest {
protected:
    /// The scenes behind the doors are empty here, so that they write nothing.
    HubDoors() {
        for (const char* name : {"강화", "장비", "사냥터판넬", "펫", "환생", "유물", "BOSS", "BOSS2", "BOSS3",
                                 "코스튬2", "hiddenshop", "경험치던전"}) {
            engine.addScene(name, [](Scene&) {});
        }
    }
};

TEST_F(HubDoors, TheTitleAsksToWaitAndOpensTheHubASecondLater) {
    EXPECT_TRUE(application.awake);
    EXPECT_TRUE(sees("ver.1."));
    press("씬전환.Mainscene");
    wait(0.9);
    EXPECT_TRUE(sees("잠시만 기다려주세요!"));
    wait(0.2);
    EXPECT_EQ(scene().name(), "main");
    EXPECT_FALSE(sees("잠시만 기다려주세요!"));
}

TEST_F(HubDoors, EachDoorLeadsToItsScene) {
    const std::array<const char*, 3> doors[]{
        {"main", "메인스크립트.강화버튼", "강화"},           {"main", "메인스크립트.장비버튼", "장비"},
        {"main", "메인스크립트.사냥버튼", "사냥터판넬"},     {"main", "메인스크립트.펫버튼", "펫"},
        {"main", "메인스크립트.환생버튼", "환생"},           {"main", "메인스크립트.유물버튼", "유물"},
        {"main", "메인스크립트.보스버튼", "BOSS"},           {"main", "메인스크립트.의상버튼", "코스튬2"},
        {"main", "메인스크립트.신사냥터버튼", "사냥터선택"}, {"사냥터선택", "신메뉴입장.일반사냥터입장", "사냥터판넬"},
        {"사냥터선택", "신메뉴입장.보스사냥터입장", "BOSS"}, {"사냥터선택", "신메뉴입장.신보스사냥터입장", "BOSS2"},
    };
    for (const auto& [from, door, to] : doors) {
        open(from);
        press(door);
        EXPECT_EQ(scene().name(), to);
    }
}

TEST_F(HubDoors, TheMastersHallNeedsTheTitle) {
    open("main");
    press("메인스크립트.마스터던전");
    EXPECT_TRUE(sees("마스터 칭호가 필요합니다"));
    EXPECT_FALSE(sees("잠시만 기다려주세요!"));
    wait(0.9);
    EXPECT_FALSE(sees("마스터 칭호가 필요합니다"));
    EXPECT_FALSE(seesPicture("icons/crown"));

    engine.addScene("마스터던전", [](Scene&) {});
    for (const int title : {1, 2}) {
        data2.마스터칭호 = title;
        open("main");
        EXPECT_EQ(seesPicture("icons/crown"), title == 1);
        press("메인스크립트.마스터던전");
        EXPECT_EQ(scene().name(), "마스터던전");
    }
}

TEST_F(HubDoors, TheExperienceDungeonOpensWhenItsCooldownHasRunBelowZero) {
    const std::array<const char*, 3> menus[]{
        {"main", "메인스크립트.경험치던전버튼", "경험치\n던전"},
        {"사냥터선택", "신메뉴입장.경험치던전사냥터입장", "입장하기"},
    };
    for (const auto& [menu, door, ready] : menus) {
        SCOPED_TRACE(menu);
        data.경험치던전시간 = 2.9F;
        open(menu);
        EXPECT_TRUE(sees("2초"));
        data.경험치던전시간 = 0;
        run(door);
        EXPECT_EQ(scene().name(), menu);

        wait(5);
        EXPECT_TRUE(sees(ready));
        EXPECT_GT(data.경험치던전시간, -0.1F);
        press(door);
        EXPECT_EQ(scene().name(), "경험치던전");
        EXPECT_NEAR(data.경험치던전시간, 3000, 0.1);
    }
}

}  // namespace
