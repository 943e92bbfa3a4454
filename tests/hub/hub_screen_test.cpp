/*
 * Checks what the hub shows and how its panels, dialogs and settings behave. The fixture opens the
 * main scene, and the tests write saved fields or press buttons and then read the texts. Since the
 * hub refreshes its texts at intervals, most checks of a changed value wait 0.6 seconds first. The
 * sound switch is also followed through a restart, to show that it is saved.
 */
#include <algorithm>

#include "hub/app_controls.hpp"
#include "hub/currency_bars.hpp"
#include "hub/hub_panels.hpp"
#include "hub/settings.hpp"
#include "support/game_test.hpp"

namespace {

auto& data = DataController;

class HubScreen : public GameTest {
protected:
    HubScreen() { open("main"); }
};

TEST_F(HubScreen, TheBoardFollowsPotionsLevelAndEveryBuffTimer) {
    data.공격력증가물약 = 1'001;
    data.골드획득증가물약 = 1'002;
    data.칼경험치획득증가물약 = 1'003;
    data.보스처치물약 = 1'004;
    data.적생성딜레이감소물약 = 1'005;
    data.신칼경험치넘버 = 77;
    wait(0.6);
    for (const char* text :
         {"1001개", "1002개", "1003개", "1004개", "1005개", "LV 77", "아이템 <미적용중>", "광고 <미적용중>"}) {
        EXPECT_TRUE(sees(text)) << text;
    }

    // These are the keys the values are stored under, and they can differ from the field names:
    // the last one has 광고 twice, while the field has it once.
    for (const std::string key : {"칼경험치5배시간", "적생성딜레이감소시간", "보스처치2배시간", "공격력5배시간",
                                  "골드획득5배시간", "광고칼경험치5배시간", "적생성딜레이광고시간",
                                  "광고보스처치2배시간", "광고공격력5배시간", "광고광고골드획득5배시간"}) {
        const bool advert = key.find("광고") != std::string::npos;
        // Five seconds outlast the wait below, so the buff is still running when the board is
        // read.
        state::Property::withKey(key)->setText("5");
        wait(0.6);
        EXPECT_EQ(sees("광고 <적용중>"), advert) << key;
        EXPECT_EQ(sees("아이템 <적용중>"), !advert) << key;
        // Each timer must be alone on the board, or the next key would find the other line lit as
        // well.
        state::Property::withKey(key)->reset();
    }
}

TEST_F(HubScreen, OnlyTheHubsBarWritesZeros) {
    // Compares whole texts, because sees is content with a part: 장 would also be found inside 0장.
    const auto showsExactly = [&](std::string_view text) {
        return std::ranges::any_of(shownTexts(), [&](const ui::Text* shown) { return shown->text == text; });
    };
    data.gold = 1'234'567;
    data.보스티켓 = 0;
    wait(0.6);
    EXPECT_TRUE(showsExactly("1,234,567원") && showsExactly("0장"));
    open("사냥터선택");
    // With no boss tickets the hub writes 0장, while this scene's bar leaves the digit out and
    // writes 장.
    EXPECT_TRUE(showsExactly("1,234,567원") && showsExactly("장") && showsExactly("0원"));
}

TEST_F(HubScreen, TheStatsCardAndTheMultiplierFollowTheGame) {
    press("나오기숨기기.나오기버튼", "내 정보");
    wait(0.2);  // a new game's advert timers run out
    // The three damages fall into different units: 9,999 lies just below 만, 10,000 is exactly one
    // 만, and the last is 10 to the power of 18, which is one hundred 경.
    data.데미지long최종 = 9'999;
    data.치명타데미지long최종 = 10'000;
    data.더블어택데미지long최종 = 1'000'000'000'000'000'000;
    data.치명타 = 12.5F;
    data.환생횟수 = 2;
    data.도끼 = 6;
    data.공격력5배아이템 = 5;
    data.업그레이드펫데미지2배 = 2;
    // Rewrites the card at once from the values above. The critical chance of 12.5 is rounded to
    // 13%.
    scene().find<hub::UIManager>()->상단ui();
    EXPECT_TRUE(sees("현재적용배수\nX210"));
    EXPECT_TRUE(
        sees("기본공격: 9,999\n(단위: 1만이하)\n\n 치명타: 10,000 (13%)\n(단위: 만)\n"
             "더블어택: 1,000,000,000,000,000,000 (1%)\n(단위: 백경이상)\n\n환생횟수: 2번\n보스 처치횟수: 마리"));

    // Starting the manager lifts a double attack damage of 9,000 to 10,000 and leaves 11,000 as it
    // is.
    for (const auto& [before, after] : {std::pair{9'000, 10'000}, {11'000, 11'000}}) {
        data.더블어택데미지long최종 = before;
        scene().find<hub::UIManager>()->onStart();
        EXPECT_EQ(data.더블어택데미지long최종, after);
    }
}

TEST_F(HubScreen, EveryPanelOpensPassesTheAuditAndCloses) {
    // Each row holds the opener, the closer and a title, which tells the goals from the player's
    // own card, as both share one pair of operations.
    const std::array<const char*, 3> panels[]{
        {"설정나오기숨기기.설정판넬보기", "설정나오기숨기기.모두닫기", ""},
        {"설정나오기숨기기.샵판넬보기", "설정나오기숨기기.모두닫기", ""},
        {"설정나오기숨기기.광고판넬보기", "설정나오기숨기기.모두닫기", ""},
        {"설정나오기숨기기.거래소판넬보기", "거래소.거래소판넬닫기", ""},
        {"공지사항.공지나오기", "공지사항.공지숨기기", ""},
        {"나오기숨기기.나오기버튼", "나오기숨기기.숨기기버튼", "목표"},
        {"나오기숨기기.나오기버튼", "나오기숨기기.숨기기버튼", "내 정보"},
        {"mail.멜일함열기", "mail.멜일함닫기", ""},
        {"선물보상1.보상판넬열기", "선물보상1.보상판넬닫기", ""},
        {"선물함.열기", "선물함.닫기", ""},
    };
    for (const bool late : {false, true}) {
        // The second pass repeats the walk with a late game's values, whose longer numbers must
        // fit the same panels.
        if (late) player::prepareLateGame();
        open("main");
        for (const auto& [opener, closer, title] : panels) {
            SCOPED_TRACE(fmt::format("{} {}, late: {}", opener, title, late));
            press(opener, title);
            wait(0.5);
            // An open panel has to cover the hub, or a tap could go through to a door behind it.
            EXPECT_FALSE(canPress("메인스크립트.사냥버튼"));
            EXPECT_EQ(player::auditScreen(*this), "");
            press(closer, title);
            EXPECT_TRUE(sees("LV ") && seesPicture("hero/skin_1"));
        }
    }
}

TEST_F(HubScreen, OneDialogTakesThePlaceOfAnother) {
    press("설정나오기숨기기.설정판넬보기");
    press("설정나오기숨기기.공지판넬보기");
    EXPECT_FALSE(sees("게임 종료"));
    // Closing the notice leads straight to the hub, so the settings were closed and not merely
    // covered.
    press("공지사항.공지숨기기");
    EXPECT_TRUE(canPress("메인스크립트.사냥버튼"));
}

TEST_F(HubScreen, TheSoundSwitchSilencesTheGameAndIsKept) {
    for (const auto& [off, on] : {std::pair{"소리끄기켜기.소리끄기", "소리끄기켜기.소리켜기"},
                                  {"소리끄기켜기.전체끄기", "소리끄기켜기.전체켜기"}}) {
        press("설정나오기숨기기.설정판넬보기");
        EXPECT_FALSE(canPress(on));
        press(off);
        EXPECT_EQ(audio.music, "");

        // After the restart the switch must still be off, which holds only if it was saved.
        restart();
        open("main");
        // Sounds played so far are forgotten, so that the list shows whether this press made one.
        audio.played.clear();
        press("설정나오기숨기기.설정판넬보기");
        EXPECT_TRUE(audio.played.empty());
        EXPECT_FALSE(canPress(off));
        press(on);
        EXPECT_EQ(audio.music, "sounds/music_field");
    }
}

TEST_F(HubScreen, TheSettingsQuitAndOfferOnlyLinksThatHaveAnAddress) {
    press("설정나오기숨기기.설정판넬보기");
    EXPECT_EQ(canPress("리뷰.리뷰쓰기"), !hub::settings::storePage.empty());
    EXPECT_EQ(canPress("설정나오기숨기기.라벤토링크"), !hub::settings::otherGamePage.empty());
    press("게임종료.게임종료버튼");
    EXPECT_TRUE(application.quitAsked);

    Object& any = scene().screen();
    // The links are tried on components attached here with addresses of their own, so the check
    // does not depend on the configured pages. The six panels of the second one are not needed for
    // its link, and one object can stand for them all.
    scene().attach<hub::리뷰>("https://example.org/ours").리뷰쓰기();
    scene().attach<hub::설정나오기숨기기>({any, any, any, any, any, any, "https://example.org/other"}).라벤토링크();
    EXPECT_EQ(application.urls, (std::vector<std::string>{"https://example.org/ours", "https://example.org/other"}));
}

}  // namespace
