/*
 * Presses the doors of the title, the hub and the dungeon menus, and checks where each leads, what
 * keeps it shut and what its button says meanwhile. The fixture registers empty scenes under the
 * names of most destinations, while main, 사냥터선택 and 마스터던전 stay real because their own doors are
 * pressed here. A test sets the saved title or cooldown, opens the scene and presses, and the name
 * of the current scene tells whether the door gave way.
 */
#include <stdexcept>

#include "scenes/kit/buttons.hpp"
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
    // The waits add up to 0.9 and then 1.1 seconds, on either side of the one second delay.
    wait(0.9);
    EXPECT_TRUE(sees("잠시만 기다려주세요!"));
    wait(0.2);
    EXPECT_EQ(scene().name(), "main");
    EXPECT_FALSE(sees("잠시만 기다려주세요!"));
}

TEST_F(HubDoors, EachDoorLeadsToItsScene) {
    // Each row holds the scene to start from, the door's operation and the scene it must lead to.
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

TEST_F(HubDoors, TheMastersDoorsNeedTheTitle) {
    const std::array<const char*, 3> doors[]{
        {"main", "메인스크립트.마스터던전", "마스터던전"},
        {"마스터던전", "신메뉴입장.히든사냥터입장", "BOSS3"},
        {"마스터던전", "신메뉴입장.히든상점", "hiddenshop"},
    };
    for (const auto& [from, door, to] : doors) {
        SCOPED_TRACE(door);
        // The loop over the titles below leaves a 2 behind, so the next door must be locked again
        // first.
        data2.마스터칭호 = 0;
        open(from);
        press(door);
        frames(1);
        EXPECT_EQ(scene().name(), from);
        EXPECT_TRUE(sees("마스터 칭호가 필요합니다"));
        EXPECT_FALSE(sees("잠시만 기다려주세요!"));
        // The refusal goes away by itself within this time.
        wait(0.8);
        EXPECT_FALSE(sees("마스터 칭호가 필요합니다"));

        for (const int title : {1, 2}) {
            data2.마스터칭호 = title;
            open(from);
            press(door);
            EXPECT_EQ(scene().name(), to);
        }
    }
    // The badge is for a title of exactly 1, though any title opens the doors.
    for (const int title : {0, 1, 2}) {
        data2.마스터칭호 = title;
        open("main");
        EXPECT_EQ(seesPicture("icons/crown"), title == 1) << title;
    }
}

TEST_F(HubDoors, TheExperienceDungeonOpensWhenItsCooldownHasRunBelowZero) {
    const std::array<const char*, 3> menus[]{
        {"main", "메인스크립트.경험치던전버튼", "경험치\n던전"},
        {"사냥터선택", "신메뉴입장.경험치던전사냥터입장", "입장하기"},
    };
    for (const auto& [menu, door, ready] : menus) {
        SCOPED_TRACE(menu);
        // Whole seconds are shown with the fraction cut off, so 2.9 reads as 2초.
        data.경험치던전시간 = 2.9F;
        open(menu);
        EXPECT_TRUE(sees("2초"));
        // Exactly zero still keeps the door shut, since the cooldown has to be below zero.
        data.경험치던전시간 = 0;
        run(door);
        EXPECT_EQ(scene().name(), menu);

        wait(5);
        EXPECT_TRUE(sees(ready));
        // Five seconds have passed, yet the timer stands just under zero: counting stops once it
        // is negative. Entering then sets it to 3000 seconds.
        EXPECT_GT(data.경험치던전시간, -0.1F);
        press(door);
        EXPECT_EQ(scene().name(), "경험치던전");
        EXPECT_NEAR(data.경험치던전시간, 3000, 0.1);
    }
}

TEST_F(HubDoors, EachDungeonButtonShowsTheCooldownItsOwnWay) {
    // Finds a shown control by its operation. It throws because a reference cannot stand for
    // nothing, and the result is good only as long as the scene that owns the control.
    const auto door = [&](std::string_view operation) -> ui::Image& {
        for (Object* control : shownControls()) {
            if (operationOf(*control).name == operation) return dynamic_cast<ui::Image&>(*control);
        }
        throw std::runtime_error("no door");
    };
    const auto caption = [&](ui::Image& button) -> ui::Text& {
        auto& made = dynamic_cast<kit::Button&>(button);
        // A button with a price line shows the cooldown there, and one without it uses the
        // caption.
        return made.price ? *made.price : *made.caption;
    };
    const Color dimmed = Color::grey(0.7F, 0.7F);

    // A new game's second of cooldown: the hub writes before it counts, the menu counts before it writes.
    open("main");
    ui::Image& hub = door("메인스크립트.경험치던전버튼");
    EXPECT_EQ(caption(hub).text, "1초");
    EXPECT_EQ(hub.color, dimmed);
    EXPECT_EQ(caption(hub).color, dimmed);
    press("메인스크립트.경험치던전버튼");
    EXPECT_EQ(scene().name(), "main");
    EXPECT_FALSE(sees("잠시만 기다려주세요!"));
    ASSERT_TRUE(waitUntil([] { return data.경험치던전시간 < 0; }));
    // The hub rewrites the caption at intervals, so the old text outlives the cooldown for a
    // moment and the ready text comes within the next half second.
    EXPECT_EQ(caption(hub).text, "0초") << "until the next refresh";
    wait(0.5);
    EXPECT_EQ(caption(hub).text, "경험치\n던전");
    EXPECT_EQ(hub.color, Color{});
    EXPECT_EQ(caption(hub).color, Color{});

    data.경험치던전시간 = 1;
    open("사냥터선택");
    ui::Image& menu = door("신메뉴입장.경험치던전사냥터입장");
    // Kept for comparison at the end: the hub dims picture and caption alike, but the menu's
    // caption must have the same colour during the cooldown and after it.
    const Color menuCaption = caption(menu).color;
    // One frame has already been taken from the 1 second, and the rest is cut down to 0.
    EXPECT_EQ(caption(menu).text, "0초");
    EXPECT_EQ(menu.color, Color::grey(0.5F));
    press("신메뉴입장.경험치던전사냥터입장");
    EXPECT_FALSE(sees("잠시만 기다려주세요!"));
    // Less than a frame remains, so a single frame takes it below zero. The menu must show the
    // open door in that same frame, without the hub's delay.
    data.경험치던전시간 = 0.01F;
    frames(1);
    EXPECT_EQ(caption(menu).text, "입장하기");
    EXPECT_EQ(menu.color, Color{});
    EXPECT_EQ(caption(menu).color, menuCaption);
}

}  // namespace
