/*
 * Checks the older stage field, where hits follow rules of their own and panels share the screen
 * with the hero. Tests place a blow with a chosen base damage or put a hit object at the strike
 * point, run frames and read the numbers on the screen. Stage monsters stay in the scene while
 * hidden, whereas a ground monster is a visitor that takes their place until a stage is chosen.
 * Two events in one frame, such as a blow and a new pick, must still pay once.
 */
#include "combat/hero.hpp"
#include "hunting/monster.hpp"
#include "support/field_test.hpp"

namespace {

using StageField = FieldTest;
auto& data = DataController;

TEST_F(StageField, TheOlderHitRuleTakesRawStatsAndTheAttackBuffs) {
    enterField();
    chooseStage(20);
    data.공격력증가물약 = 1;
    run("item.공격력증가물약사용");
    frames(1);
    data.치명타데미지 = 7;
    data.더블어택데미지 = 3;
    data.칼데미지 = 2;
    data.펫공격력증가 = 3;

    struct Case {
        float critical, twice;
        int base, dealt;
    };
    // Hit points double with each stage from 100, so stage 20 has 100 x 2^19 = 52,428,800. The
    // blows take 300, 780 and 2550 off the same monster.
    int left = 52'428'800;
    for (const auto [critical, twice, base, dealt] :
         {Case{-1, -1, 10, 300}, Case{-1, 99, 10, 780}, Case{99, 99, 10, 2550}}) {
        data.치명타 = critical;
        data.더블어택확률 = twice;
        strike(base);
        EXPECT_TRUE(reads(std::to_string(dealt))) << dealt;
        EXPECT_TRUE(reads(std::to_string(left -= dealt))) << dealt;
    }
    // A negative base deals 999,999,999, more than the monster has left, so this blow kills it.
    strike(-7);
    EXPECT_TRUE(reads("999999999"));
    EXPECT_EQ(data.몬스터처치횟수, 1);
}

TEST_F(StageField, AKillPaysHalfTheStagesWorthOnceAndTheMonsterStandsAgain) {
    enterField();
    chooseStage(3);
    data.골드획득증가물약 = data.칼경험치획득증가물약 = 1;
    run("item.골드획득증가물약사용");
    run("item.칼경험치획득증가물약사용");
    data.gold = 0;
    // This extra hit object meets the monster together with the blow below, so two deadly hits
    // arrive and one must pay.
    kit::hitObject()(scene(), state::kStrikePoint);
    strike(1000);
    // Stage 3 has 400 hit points. Half of that is 200, and the gold potion makes it 1000.
    EXPECT_EQ(data.gold, 1000);
    EXPECT_TRUE(reads("+1000원"));
    EXPECT_TRUE(reads("400"));
    EXPECT_EQ(data.칼경험치[1], 95);
}

TEST_F(StageField, OnlyTheFirstEighteenSwordsCountKillsDown) {
    for (const int sword : {18, 19, 30}) {
        data.칼 = sword;
        data.칼경험치[18] = data.칼경험치[19] = data.칼경험치[30] = 1'000;
        enterField();
        const std::int64_t kills = data.몬스터처치횟수;
        strike(100);
        ASSERT_EQ(data.몬스터처치횟수, kills + 1);
        for (const int counted : {18, 19, 30}) {
            // Only sword 18, when worn, loses one. The other counts are read too, to show that a
            // kill does not touch a sword that is not in hand.
            EXPECT_EQ(data.칼경험치[counted], counted == 18 && sword == 18 ? 999 : 1'000) << sword;
        }
    }
}

TEST_F(StageField, AHiddenMonsterKeepsItsWoundsAndMeteorsDoNothing) {
    enterField();
    chooseStage(2);
    strike(30);
    chooseStage(12);
    EXPECT_TRUE(reads("204800"));
    chooseStage(2);
    Object& meteor = kit::hitObject()(scene(), state::kStrikePoint);
    // The tag is set before a frame runs, so the contact already sees a meteor. The monster keeps
    // the 170 left of its 200 after the blow of 30.
    meteor.tag = state::tag::meteor;
    frames(2);
    EXPECT_TRUE(reads("170"));
}

TEST_F(StageField, AboutTwoKillsInAHundredDropATicket) {
    enterField();
    data.보스티켓 = 0;
    for (int kill = 0; kill < 2000; ++kill) strike(100);
    // Two in a hundred of 2000 kills make 40, with 15 either way left to chance.
    EXPECT_NEAR(data.보스티켓.get().toInt(), 40, 15);
}

TEST_F(StageField, AGroundMonsterVisitsAloneAndLeavesWhenAStageIsChosen) {
    const auto visitors = [&] { return scene().findAll<hunting::일반몬스터hp스테이지3>().size(); };
    // A death flag left over from another hunt must not keep the visitor from coming.
    data.몬스터죽음여부 = 1;  // as any hunt leaves it
    enterField();
    pick(4);
    EXPECT_EQ(data.스테이지3몬스터넘버스테이지, 4);
    EXPECT_EQ(visitors(), 1);
    EXPECT_EQ(scene().find<hunting::enemyhpc1>(), nullptr);
    EXPECT_FALSE(sees("이용가능"));
    pick(2);
    // The second pick replaces the visitor and does not add another.
    EXPECT_EQ(visitors(), 1);

    chooseStage(1);
    EXPECT_EQ(visitors(), 0);
    expectFieldIsPlayable();
    pick(2);
    EXPECT_EQ(visitors(), 1);
}

TEST_F(StageField, AKillInTheFrameOfASecondPickIsPaidOnce) {
    data.일반몬스터골드보상저장 = 1'000;
    enterField();
    pick(1);
    data.gold = 0;
    data.데미지long최종 = 1'000;
    kit::hitObject()(scene(), state::kStrikePoint);
    // The operation runs directly, with no frame since the hit object was placed, so the kill and
    // the new pick meet in the same frame.
    run("stage3나오기숨기기.몬스터2");
    frames(2);
    EXPECT_EQ(data.gold, 1'000);
    // The flag is down again, so the monster of the second pick does not count as dead.
    EXPECT_EQ(data.몬스터죽음여부, 0);
}

TEST_F(StageField, OnePanelAtATimeTakesTheHerosPlace) {
    const auto heroShows = [&] { return scene().find<combat::주인공>() != nullptr; };
    enterField();
    data.일반데미지자동여부 = 2;
    openPanel("정보");
    // Opening a panel stops the automatic damage as well as hiding the hero.
    EXPECT_EQ(data.일반데미지자동여부, 0);
    EXPECT_FALSE(heroShows());
    press("닫기버튼.뽑기판넬닫기");
    EXPECT_TRUE(sees("송곳니"));
    EXPECT_FALSE(sees("내 정보"));
    openPanel("강화");
    EXPECT_FALSE(sees("송곳니"));
    press("하단판넬나오기숨기기.판넬모두종료");
    EXPECT_TRUE(heroShows());

    // With this flag up and the automatic picture shown, the panel button cannot be pressed.
    // Hiding the picture makes the field playable again.
    data.보스진입여부 = 1;
    press("자동이미지나오기숨기기.자동이미지나오기");
    EXPECT_FALSE(canPress("하단판넬나오기숨기기.정보판넬나오기"));
    press("자동이미지나오기숨기기.자동이미지숨기기");
    expectFieldIsPlayable();
}

TEST_F(StageField, EveryPanelPassesTheAuditFreshAndLate) {
    for (const bool late : {false, true}) {
        if (late) player::prepareLateGame();
        if (late) data.칼 = 30;
        open("1");
        // The steps run in one scene without a reset, so each panel is audited on top of what the
        // earlier presses left.
        for (const char* step :
             {"하단판넬나오기숨기기.사냥판넬나오기", "나오기숨기기2개.오브젝트2나오기버튼",
              "나오기숨기기2개.오브젝트3나오기버튼", "stage3나오기숨기기.몬스터1",
              "하단판넬나오기숨기기.장비판넬나오기", "하단판넬나오기숨기기.강화판넬나오기",
              "하단판넬나오기숨기기.능력상승판넬나오기", "하단판넬나오기숨기기.정보판넬나오기",
              "하단판넬나오기숨기기.유물판넬나오기", "나오기숨기기.나오기버튼", "나오기숨기기.숨기기버튼",
              "하단판넬나오기숨기기.판넬모두종료", "나오기숨기기1.나오기버튼"}) {
            press(step);
            wait(0.4);
            EXPECT_EQ(player::auditScreen(*this), "") << step << (late ? ", late" : ", fresh");
        }
    }
}

class FieldDeveloperPanel : public FieldTest {
protected:
    FieldDeveloperPanel() : FieldTest(true) {
        // The field and the panel are opened in the constructor, so both tests begin with the
        // panel on screen.
        enterField();
        press("나오기숨기기.나오기버튼", "개발자 도구");
    }
};

TEST_F(FieldDeveloperPanel, TheCountedBarRefillsUntilNoKillIsLeft) {
    EXPECT_TRUE(reads("10008 x2"));
    EXPECT_EQ(player::auditScreen(*this), "");
    // Emptying the bar takes one off the count and fills it with the next amount. When the count
    // reaches 0 it shows the finished text and does not refill.
    data.스테이지3몬스터1valuehp = 0;
    frames(2);
    EXPECT_TRUE(reads("1000000000 x1"));
    data.스테이지3몬스터1valuehp = 0;
    frames(2);
    EXPECT_TRUE(reads("처치완료"));
    EXPECT_EQ(data.스테이지3몬스터횟수, 0);
}

TEST_F(FieldDeveloperPanel, ThePreviewKnowsTheFirst46Grounds) {
    data.스테이지3몬스터넘버스테이지 = 47;
    press("sliderhptext.몬스터1");
    // Ground 47 is past the end, so the number returns to 1 and no monster appears. Ground 46 is
    // the last that has a preview.
    EXPECT_EQ(data.스테이지3몬스터넘버스테이지, 1);
    EXPECT_EQ(scene().find<hunting::일반몬스터hp스테이지3>(), nullptr);
    data.스테이지3몬스터넘버스테이지 = 46;
    press("sliderhptext.몬스터1");
    EXPECT_TRUE(seesPicture("monsters/monster_46"));
}

}  // namespace
