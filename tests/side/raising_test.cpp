/*
 * Plays the raising scene: greeting, feeding, care, exercise, the clock, gauge levels, swimsuits
 * and work. Cases write the saved values first and then open the scene through enter, because
 * quest progress, the resumed hour and the hero's condition are settled on opening. A later enter
 * within one case starts the scene over with whatever the save then holds, apart from the quest
 * and gold it sets.
 */
#include "support/game_test.hpp"

namespace {

auto& data = DataController;

class RaisingGame : public GameTest {
protected:
    void enter(int quest, const BigInt& gold) {
        data.퀘스트 = quest;
        data.gold = gold;
        open("키우기");
    }
    void openDialog(std::string_view title) { press("나오기숨기기.나오기버튼", title); }
    void closeDialog() { press("나오기숨기기.숨기기버튼"); }
};

TEST_F(RaisingGame, GreetingOffersOnlyItsOwnStepAndIsSavedOnlyAtItsEnd) {
    enter(0, 1000);
    for (const char* step : {"부르기.부르기클릭", "부르기.먹을거준다클릭", "부르기.여기있어요클릭"}) {
        EXPECT_FALSE(canPress("gamefile.밥첫번째") || canPress("gamefile.일하기버튼") || canPress("부르기.완료버튼"));
        press(step);
        EXPECT_FALSE(canPress(step));
        EXPECT_TRUE(seesPicture("raising/talking") && !seesPicture("raising/hungry"));
        EXPECT_EQ(player::auditScreen(*this), "") << step;
    }
    open("키우기");
    EXPECT_TRUE(sees("배고파ㅠ"));

    enter(1, 1000);
    EXPECT_FALSE(sees("배고파ㅠ"));
    EXPECT_TRUE(seesPicture("raising/idle") && canPress("gamefile.일하기버튼"));
}

TEST_F(RaisingGame, HeroStarvesUnlessFedAndOnlyANewVisitBringsItBack) {
    enter(2, 60);
    press("gamefile.밥첫번째");
    // Hunger starts at 50, the meal adds 5 and a second takes 1, so 0.2 is left after 54.8
    // seconds.
    wait(54.8);
    EXPECT_TRUE(sees("100/0.2"));
    wait(0.4);
    EXPECT_TRUE(sees("죽었음") && seesPicture("raising/fainted") && !seesPicture("raising/idle"));
    EXPECT_EQ(player::auditScreen(*this), "");

    // 30 of the 60 gold are left, so it is death and not the price that refuses this meal.
    press("gamefile.밥첫번째");
    EXPECT_TRUE(sees("배고픔이 0이 되면 죽는다") && seesPicture("raising/fainted"));
    press("씬전환.changescene", "키우기");
    EXPECT_TRUE(sees("100/50.0") && seesPicture("raising/idle") && !seesPicture("raising/fainted"));
}

TEST_F(RaisingGame, CareAsksForItsFullPriceEvenWhenItIsFree) {
    const std::pair<const char*, int> actions[]{{"gamefile.밥첫번째", 30},
                                                {"gamefile.안약넣기", 200},
                                                {"gamefile.운동하기", 500},
                                                {"gamefile.파워운동하기", 1000}};
    data.운동횟수 = 4;
    for (const auto& [action, price] : actions) {
        // At 1 the next care is still free, but the full price must be in hand: one coin short is
        // refused and the save stays untouched.
        data.안약 = data.운동 = 1;
        enter(2, price - 1);
        const auto before = savedGame();
        press(action);
        EXPECT_TRUE(sees("돈이 부족합니다")) << action;
        EXPECT_EQ(savedGame(), before) << action;
        closeDialog();

        // At 0 nothing is free any more, and the same press takes the whole price.
        data.안약 = data.운동 = 0;
        data.gold = price;
        press(action);
        EXPECT_EQ(data.gold, 0) << action;
        EXPECT_TRUE(seesPicture("effects/hearts")) << action;
    }
    // A plain exercise counts 1 and a power exercise 5; the refused presses count nothing.
    EXPECT_EQ(data.운동횟수, 4 + 1 + 5);
}

TEST_F(RaisingGame, ExercisesDoneEarlyStillCompleteTheirQuests) {
    // Opening must carry the quest over several steps at once: a count of 30 takes it from 3 to 6,
    // while 29 stops at 5.
    for (const auto& [count, quest] : {std::pair{1, 3}, {3, 4}, {9, 5}, {29, 5}, {30, 6}}) {
        data.운동횟수 = count;
        enter(3, 0);
        EXPECT_EQ(data.퀘스트, quest) << count;
        EXPECT_EQ(canPress("gamefile.파워운동하기"), count >= 4) << count;
        EXPECT_EQ(canPress("나오기숨기기.나오기버튼", "수영복 피팅룸"), quest == 6) << count;
    }
}

TEST_F(RaisingGame, ClockRaisesBothNeedsAndCareMeetsThemForFree) {
    data.날짜시간 = 12;
    enter(6, 500);
    // A game hour lasts ten seconds, so 13 comes between 9.9 and 10.1; the waits further down add
    // up to 40.1 and reach 16.
    wait(9.9);
    EXPECT_FALSE(sees("눈 가려워!"));
    wait(0.2);
    EXPECT_TRUE(sees("13시") && sees("눈 가려워!"));
    press("gamefile.안약넣기");
    wait(29.7);
    EXPECT_FALSE(sees("눈 가려워!") || sees("번 더!"));
    wait(0.3);
    EXPECT_TRUE(sees("16시") && sees("10번 더!"));

    // The need stands at 11: ten presses bring it to 1 and clear the text, the eleventh is free
    // too, and the twelfth costs 500.
    for (int done = 0; done < 10; ++done) press("gamefile.운동하기");
    EXPECT_FALSE(sees("번 더!"));
    press("gamefile.운동하기");
    EXPECT_EQ(data.gold, 500);
    press("gamefile.운동하기");
    EXPECT_EQ(data.gold, 0);
}

TEST_F(RaisingGame, ClockFollowsTheTimeScaleAndALongFrameRaisesBothNeeds) {
    data.날짜시간 = 12;
    enter(1, 0);
    engine.timeScale = 0;
    frames(600);
    EXPECT_TRUE(sees("12시") && data.안약 == 1);
    // Hour 12 begins at 110 s, so this one frame jumps over the start of 13 at 120 s and of 16 at
    // 150 s. Both needs must rise although no frame falls in hour 13.
    engine.timeScale = 45 / platform::kFrameSeconds;  // from 110 s to 155 s at once
    frames(1);
    engine.timeScale = 1;
    EXPECT_TRUE(data.날짜시간 == 16 && data.안약 == 11 && data.운동 == 11);
}

TEST_F(RaisingGame, ClockResumesAtTheSavedHourAndEndsTheDay) {
    for (const auto& [saved, resumed] : {std::pair{13, 13}, {16, 16}, {25, 1}, {0, 1}, {24, 23}}) {
        data.날짜시간 = saved;
        enter(1, 0);
        EXPECT_EQ(data.날짜시간, resumed) << saved;
    }
    // Resuming at 13 or 16 must not raise the needs; the clock has to reach those hours while it
    // runs.
    EXPECT_TRUE(data.안약 == 1 && data.운동 == 1);
    ASSERT_TRUE(waitUntil([] { return data.날짜 == 2; }, 10.1));
    EXPECT_TRUE(sees("24시"));
    frames(1);
    EXPECT_EQ(data.날짜시간, 1);
}

TEST_F(RaisingGame, GaugeLevelsArePricedByTier) {
    struct Case {
        int level, capacity, gold, bought, goldLeft;
    };
    // One press can buy twice, when the first purchase ends a tier. At level 10 with 300,000 the
    // first costs 100,000 and level 11 is already in the next tier at 200,000, which leaves 0;
    // with 299,999 the second is out of reach. A capacity of 999 stops after one, and level -1
    // buys none.
    const Case cases[]{
        {0, 100, 99'999, 0, 99'999},      {0, 100, 900'000, 1, 800'000},  {10, 110, 299'999, 1, 199'999},
        {10, 110, 300'000, 2, 0},         {10, 999, 300'000, 1, 200'000}, {40, 140, 900'000, 2, 0},
        {77, 177, 1'000'000, 1, 500'000}, {-1, 100, 900'000, 0, 900'000},
    };
    for (const auto& [level, capacity, gold, bought, goldLeft] : cases) {
        SCOPED_TRACE(fmt::format("level {} with {}", level, gold));
        data.타이머레벨 = level;
        data.타이머 = capacity;
        enter(1, gold);
        openDialog("배고픔 게이지");
        press("배고픔레벨업.배고픔게이지증가");
        EXPECT_EQ(data.타이머레벨, level + bought);
        EXPECT_EQ(data.타이머, capacity + bought);
        EXPECT_EQ(data.gold, goldLeft);
        EXPECT_EQ(sees("MAX"), capacity == 999);
        EXPECT_EQ(player::auditScreen(*this), "");
    }
    data.타이머레벨 = 21;
    frames(1);
    EXPECT_TRUE(sees("레벨: 21\n비용: 300000"));
}

TEST_F(RaisingGame, EachSwimsuitIsPaidForOnce) {
    data.수영복[2] = 9;  // not the owner's mark
    enter(6, 0);
    openDialog("수영복 피팅룸");
    for (int number = 0; const int price : {100'000, 200'000, 400'000, 800'000, 1'000'000}) {
        const std::string tap = fmt::format("swimfile.수영복{}클릭", ++number);
        data.gold = price - 1;
        press(tap);
        EXPECT_TRUE(sees("돈없음") && sees("미보유") && !sees("콘테스트 참가")) << tap;
        closeDialog();
        data.gold = 2 * price;
        press(tap);
        press(tap);
        EXPECT_EQ(data.gold, price) << tap;
        EXPECT_TRUE(sees(fmt::format("수영복{} 콘테스트 참가", number)));
        EXPECT_EQ(player::auditScreen(*this), "");
    }
    EXPECT_FALSE(sees("미보유"));
}

TEST_F(RaisingGame, WorkThrowsCoinsThatAreWorthNothing) {
    enter(2, 7);
    press("gamefile.일하기버튼");
    EXPECT_TRUE(seesPicture("raising/working") && !seesPicture("raising/idle"));
    for (const char* toss : {"일하기.일하기클릭", "일하기.Fire"}) {
        press(toss);
        // The newest child is the coin just tossed. It is gone after 1.6 seconds, so the reference
        // is read only before that.
        const Object& coin = *scene().world().children().back();
        const Vec3 from = coin.position;
        wait(0.4);
        EXPECT_GT(toss == std::string_view("일하기.Fire") ? coin.position.x - from.x : coin.position.y - from.y, 0.9F);
        wait(1.2);
        EXPECT_FALSE(seesPicture("effects/coin"));
    }
    press("gamefile.일중기버튼");
    EXPECT_TRUE(seesPicture("raising/idle") && !canPress("일하기.Fire"));
    EXPECT_EQ(data.gold, 7);
}

}  // namespace
