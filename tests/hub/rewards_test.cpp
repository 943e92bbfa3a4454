/*
 * Claims the hub's goals, mails, gifts and codes, and checks that each pays its due and does not
 * pay twice. changedBy compares the saved game before and after an action, so an expected set of
 * values also rules out stray writes to other properties. That works only in a hub that has come
 * to rest, which is what openHub waits for. Many claims are double tapped and then tried again
 * after a restart, to cover both the quick second tap and the saved flag. The expected values are
 * totals: a new game has 1 gold, so a payment of 10,000 reads 10001.
 */
#include <algorithm>
#include <span>

#include "hub/reward_codes.hpp"
#include "support/game_test.hpp"

namespace {

using Values = std::map<std::string, std::string>;

auto& data = DataController;

class HubRewards : public GameTest {
protected:
    HubRewards() { openHub(); }

    /// Waits until the hub's timers have run out, after which it writes nothing by itself.
    void openHub() {
        open("main");
        wait(2);
    }

    /// The properties that differ after the action, with their new values.
    static Values changedBy(const std::function<void()>& action) {
        // Both snapshots must have the same keys, as at throws for a property that was missing
        // before. A property written with the value it already had does not appear in the result.
        const Values before = savedGame();
        action();
        Values changed = savedGame();
        std::erase_if(changed, [&](const auto& entry) { return before.at(entry.first) == entry.second; });
        return changed;
    }

    // Adds the five potions with one count to the other expected values. The map is taken by
    // value, so the caller's own stays as it was.
    static Values withPotions(Values values, const std::string& count) {
        for (const char* key :
             {"공격력증가물약", "골드획득증가물약", "칼경험치획득증가물약", "보스처치물약", "적생성딜레이감소물약"}) {
            values[key] = count;
        }
        return values;
    }

    void openGoals() { press("나오기숨기기.나오기버튼", "목표"); }

    bool goalDotShows() {
        // Displays are brought up to date first, or the dot could show an older state. The goals'
        // opener must be among the shown controls, since the result of find is used unchecked, and
        // the dot is its last child.
        scene().refreshDisplays();
        const auto controls = shownControls();
        const auto opener =
            std::ranges::find(controls, "목표", [](Object* each) { return operationOf(*each).argument; });
        return (*opener)->children().back()->shown();
    }

    void typeCode(std::string_view code) {
        // The shop panel holds the input, so it is opened only when the button cannot be reached
        // yet.
        if (!canPress("보상입력.보상클릭")) press("설정나오기숨기기.샵판넬보기");
        type(code);
    }
    Values enterCode(std::string_view code) {
        // Typing comes before the snapshot, so that only the effects of the button are compared.
        // The double tap would show a second payment.
        typeCode(code);
        return changedBy([&] { doubleTap("보상입력.보상클릭"); });
    }
};

TEST_F(HubRewards, AGoalPaysOnceItsTargetIsReachedExactly) {
    struct Case {
        const char *claim, *source, *justShort, *enough, *target, *nextTarget, *gold;
    };
    // The double attack and critical rows turn at 24 and 9 although their goals ask for 50, so the
    // figure compared is worked out from the damage and is not the saved number itself.
    const Case cases[]{
        {"보상.몬스터처치보상버튼", "몬스터처치횟수", "99", "100", "몬스터처치보상", "200", "10001"},
        {"보상.일반공격력", "데미지", "49", "50", "일반공격력보상", "100", "10001"},
        {"보상.더블어택공격력", "더블어택데미지", "23", "24", "더블어택공격력보상", "100", "10001"},
        {"보상.치명타공격력", "치명타데미지", "8", "9", "치명타공격력보상", "100", "10001"},
        {"보상.광고시청", "광고보기", "9", "10", "광고보기보상", "20", "100001"},
    };
    for (const Case& goal : cases) {
        SCOPED_TRACE(goal.claim);
        // Each goal starts from a new game, or the gold and targets of the one before would enter
        // the expected totals.
        platform::store().deleteAll();
        state::Property::withKey(goal.source)->setText(goal.justShort);
        openHub();
        openGoals();
        EXPECT_FALSE(canPress(goal.claim));

        state::Property::withKey(goal.source)->setText(goal.enough);
        frames(1);
        // The first kill goal, for example, moves its target from 100 to 200 and brings the gold
        // from 1 to 10001. After the restart the same 100 kills no longer reach the saved target.
        EXPECT_EQ(changedBy([&] { doubleTap(goal.claim); }),
                  (Values{{goal.target, goal.nextTarget}, {"Gold", goal.gold}}));
        restart();
        openHub();
        openGoals();
        EXPECT_FALSE(canPress(goal.claim));
    }
}

TEST_F(HubRewards, AGoalFarExceededIsClaimedStepByStep) {
    openGoals();
    for (const char* text :
         {"목표: 100마리\n현재: 0마리", "목표: 50\n현재: 4", "목표: 50\n현재: 10", "목표: 10\n현재: 0"}) {
        EXPECT_TRUE(sees(text)) << text;
    }
    EXPECT_FALSE(goalDotShows());
    data.데미지 = 1'020;
    frames(1);
    EXPECT_TRUE(goalDotShows());
    // Targets rise by 50 with each claim, so a damage of 1,020 covers 50 to 1,000, which is 20
    // claims. The next target, 1,050, is out of reach, and 20 times 10,000 on top of the first 1
    // makes 200,001.
    for (int claims = 0; claims < 20; ++claims) press("보상.일반공격력");
    EXPECT_FALSE(canPress("보상.일반공격력"));
    EXPECT_TRUE(sees("목표: 1050\n현재: 1020"));
    EXPECT_EQ(data.gold, 200'001);
}

// Pairs each claim with the saved values it leaves: the mail's own flag at 0 and the new total.
// The order matters to the test of claiming all, which takes the first entry, the gold, by itself.
const std::pair<const char*, Values> kMails[]{
    {"mail.골드수령", {{"메일골드", "0"}, {"Gold", "100000000001"}}},
    {"mail.보석수령", {{"메일보석", "0"}, {"보석", "10001"}}},
    {"mail.보스티켓수령", {{"메일보스티켓", "0"}, {"보스티켓", "10001"}}},
    {"mail.칼레벨업수령", {{"메일칼레벨업", "0"}, {"칼", "3"}}},
    {"mail.공격력증가물약수령", {{"메일공격력물약", "0"}, {"공격력증가물약", "10"}}},
    {"mail.칼경험치증가물약수령", {{"메일칼경험치물약", "0"}, {"칼경험치획득증가물약", "10"}}},
    {"mail.골드획득증가물약수령", {{"메일골드획득물약", "0"}, {"골드획득증가물약", "10"}}},
};

TEST_F(HubRewards, EachMailPaysOnceAndTheMailboxGoesWithTheLast) {
    for (const auto& [claim, paid] : kMails) {
        press("mail.멜일함열기");
        EXPECT_EQ(changedBy([&] { doubleTap(claim); }), paid) << claim;
        restart();
        openHub();
        // Run instead of pressed, because the mailbox button is gone once the last mail has been
        // claimed.
        run("mail.멜일함열기");
        EXPECT_FALSE(canPress(claim)) << claim;
        press("mail.멜일함닫기");
    }
    EXPECT_FALSE(canPress("mail.멜일함열기"));
}

TEST_F(HubRewards, ClaimAllPaysOnlyTheMailsThatWait) {
    press("mail.멜일함열기");
    press(kMails[0].first);
    Values rest;
    // The gold mail was claimed above, so its keys are left out, and a second payment of it would
    // appear as an unexpected Gold entry.
    for (const auto& [claim, paid] : std::span(kMails).subspan(1)) rest.insert(paid.begin(), paid.end());

    EXPECT_EQ(changedBy([&] { doubleTap("mail.메일받기"); }), rest);
    // Claiming all also closes the mailbox. Running the claim once more must then change nothing.
    EXPECT_FALSE(canPress("mail.멜일함닫기"));
    EXPECT_EQ(changedBy([&] { run("mail.메일받기"); }), Values{});
}

TEST_F(HubRewards, TheSwordMailAddsNothingFromSwordEighteen) {
    for (const char* claim : {"mail.칼레벨업수령", "mail.메일받기"}) {
        // The mail adds two levels, 17 to 19, but at 18 it adds none. It is used up in both cases,
        // whether claimed alone or with all the others.
        for (const auto& [before, after] : {std::pair{17, 19}, {18, 18}}) {
            data.메일칼레벨업 = 1;
            data.칼 = before;
            openHub();
            press("mail.멜일함열기");
            press(claim);
            EXPECT_EQ(data.칼, after) << claim;
            EXPECT_EQ(data.메일칼레벨업, 0) << claim;
        }
    }
}

TEST_F(HubRewards, AMailsPopupGoesByItself) {
    press("mail.멜일함열기");
    press("mail.보석수령");
    // The popup is still there after 1.1 seconds and gone after 1.3.
    wait(1.1);
    EXPECT_TRUE(sees("보석\n+10,000개"));
    wait(0.2);
    EXPECT_FALSE(sees("보석\n+10,000개"));
}

TEST_F(HubRewards, TheStarterGiftPaysOnce) {
    press("선물보상1.보상판넬열기");
    EXPECT_EQ(changedBy([&] { doubleTap("선물보상1.선물보상"); }), withPotions({{"Gold", "1000000000001"},
                                                                                {"보석", "100001"},
                                                                                {"환생보석", "3"},
                                                                                {"보스티켓", "10001"},
                                                                                {"몬스터경험치", "100000"},
                                                                                {"선물보상1", "0"}},
                                                                               "20"));
    restart();
    openHub();
    EXPECT_FALSE(canPress("선물보상1.보상판넬열기"));
    // The operation is run directly because its panel can no longer be opened, so the saved flag
    // alone must stop a second payment.
    EXPECT_EQ(changedBy([&] { run("선물보상1.선물보상"); }), Values{});
}

TEST_F(HubRewards, TheGiftBoxPaysOnceForEachGiftInIt) {
    // Two gifts show that a double tap takes only one of them: the count goes from 2 to 1.
    data.환생보석선물 = 2;
    press("선물함.열기");
    EXPECT_EQ(changedBy([&] { doubleTap("선물함.선물받기"); }),
              (Values{{"환생보석", "1"}, {"보스티켓", "101"}, {"보석", "1001"}, {"환생보석선물", "1"}}));
    // The second gift is claimed after the hub has been opened again, and it empties the box, so
    // the opener disappears.
    openHub();
    press("선물함.열기");
    press("선물함.선물받기");
    EXPECT_FALSE(canPress("선물함.열기"));
    restart();
    openHub();
    EXPECT_FALSE(canPress("선물함.열기"));
    EXPECT_EQ(data.환생보석, 2);
}

TEST_F(HubRewards, TheGiftCodePaysOnce) {
    // Gold is set to this amount and not added to, as the new game's 1 does not show in it,
    // whereas the tickets go from 1 to 10,001.
    EXPECT_EQ(enterCode("ty8bnc3qvmx6hau"),
              withPotions({{"Gold", "10000000000"}, {"보스티켓", "10001"}, {"일반보상여부4", "0"}}, "30"));
    restart();
    openHub();
    EXPECT_EQ(enterCode("ty8bnc3qvmx6hau"), Values{});
    EXPECT_TRUE(sees("이미 받으셨습니다"));
}

TEST_F(HubRewards, TheOtherCodesPayNothingAndAnswerByTheirOwnFlags) {
    // Each row holds a code, the flag it looks at and whether entering it loads the hub again,
    // which closes the panel with the input.
    const std::tuple<const char*, Saved<int>&, bool> codes[]{
        {"qmzr81tvxpe0hbnyd7ucoa5l", data.보상여부, false}, {"h7vnq3ecx8pbr1mtyz6a", data.경험치물약보상여부, false},
        {"u4pmo9zqa1cwn8gxtb3r", data.일반보상여부, false}, {"ye7dokm2lqh0vrx9unzcib6g", data.일반보상여부2, false},
        {"pz5cxq7hmu1rbynv0e", data.일반보상여부3, true},
    };
    for (const auto& [code, flag, reloads] : codes) {
        SCOPED_TRACE(code);
        openHub();
        EXPECT_EQ(enterCode(code), Values{});
        EXPECT_EQ(canPress("보상입력.보상클릭"), !reloads);
        EXPECT_FALSE(sees("이미 받으셨습니다"));
        // A flag of 0 means already received. The code now gives that answer, though it paid
        // nothing before either.
        flag = 0;
        EXPECT_EQ(enterCode(code), Values{});
        EXPECT_TRUE(sees("이미 받으셨습니다"));
    }
}

TEST_F(HubRewards, NearMissesAndMalformedTextDoNoHarm) {
    // Around the valid codes lie a trailing space, capitals, a missing last letter and a missing
    // last digit. The escaped text holds bytes that are not valid UTF-8 next to braces and a
    // percent sign, and the last is far longer than the screen can show.
    const std::string texts[]{
        "",
        "ty8bnc3qvmx6hau ",
        "TY8BNC3QVMX6HAU",
        "ty8bnc3qvmx6ha",
        "개발자78095",
        "\xEA\xB0\xFF\xC0{}%s\n\xF4\x90",
        std::string(100'000, 'W'),
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(enterCode(text), Values{}) << text.substr(0, 20);
        // Drawing is part of the check, because the typed text also has to pass through the
        // renderer.
        renderer().draw(scene());
        EXPECT_EQ(player::auditScreen(*this), "") << text.substr(0, 20);
    }
}

TEST_F(HubRewards, TheDeveloperCodeReplacesTheWholeGame) {
    typeCode("개발자780956");
    // The store is emptied after typing, so that the first snapshot is a new game. The late game
    // is then set up inside the action: a value the code failed to replace would differ from a new
    // game and appear in the profile.
    platform::store().deleteAll();
    const Values profile = changedBy([&] {
        player::prepareLateGame();
        data.일반보상여부4 = 0;
        // Called on the component itself, so that no frame passes between preparing the late game
        // and replacing it.
        scene().find<hub::보상입력>()->보상클릭();
    });
    const Values expected{
        {"산타데미지", "7"},
        {"산타경험치", "7"},
        {"산타공격속도", "10"},
        {"보석", "300000001"},
        {"환생보석", "100100000"},
        {"Gold", "10000000000"},
        {data.gold2.key(), "100010000"},
        {"보스티켓", "100011001"},
        {"마스터칭호", "1"},
        {"치명타", "3201"},
        {"더블어택확률", "201"},
        {"자동사냥속도", "0.1"},
        {"공격력증가물약", "100"},
        {"골드획득증가물약", "99"},
        {"칼경험치획득증가물약", "98"},
        {"보스처치물약", "97"},
        {"적생성딜레이감소물약", "96"},
        {"데미지", "2100000001"},
        {"더블어택데미지", "2100000001"},
        {"치명타데미지", "2100000001"},
        {"데미지2차", "2100000001"},
        {"데미지3차", "982620000000000000"},
        {"의상조각", "500000000"},
        {"환생횟수", "12"},
        {"도끼", "400"},
    };
    EXPECT_EQ(profile, expected);
    // The title scene, named 0, is there one frame after the code was entered.
    frames(1);
    EXPECT_EQ(scene().name(), "0");
}

}  // namespace
