/*
 * Covers the growth panels on the field: the sword list, the older upgrades, idle income and boss
 * objects. Tests write the saved data, enter the field, open a panel and then press or wait,
 * reading results from the data, the store and the shown texts. Entering the field a second time
 * shows what outlives the scene.
 */
#include <climits>

#include "support/field_test.hpp"

namespace {

using FieldGrowth = FieldTest;
auto& data = DataController;

TEST_F(FieldGrowth, TheSwordListShowsDoneCurrentAndComingSwords) {
    data.칼 = 5;
    enterField();
    openPanel("장비");
    const auto count = [&](std::string_view text) { return std::ranges::count(shownTexts(), text, &ui::Text::text); };
    // With sword 5, the four before it are done. The text has to match as a whole, so longer
    // labels do not count.
    EXPECT_EQ(count("완료"), 4);
    EXPECT_EQ(count("보유") + count("장착중"), 5);
    for (const char* text : {"LV. 5", "남은몬스터: 1600마리", "3200/3200", "1.31072E+07/13107200", "스틱스\n비공개"}) {
        EXPECT_TRUE(reads(text)) << text;
    }
}

TEST_F(FieldGrowth, CountdownsThatHaveRunOutCompleteTheirSwordsWithOnePopup) {
    struct Case {
        int sword, runOutUpTo, after;
        bool popup;
    };
    for (const auto [sword, runOutUpTo, after, popup] :
         {Case{1, 2, 3, true}, Case{0, 0, 1, false}, Case{31, 0, 30, false}, Case{30, 30, 30, true}}) {
        // Countdowns written for one case would otherwise complete swords in the next.
        platform::store().deleteAll();
        data.칼 = sword;
        for (int number = 1; number <= runOutUpTo; ++number) data.칼경험치[number] = 0;
        open("1");
        wait(2);
        EXPECT_EQ(data.칼, after) << sword;
        EXPECT_EQ(sees("칼을 완성했습니다"), popup) << sword;
        wait(0.5);
        EXPECT_FALSE(sees("칼을 완성했습니다")) << sword;
    }
    // Left by the last case, where sword 30 has also been completed.
    EXPECT_EQ(data.칼레벨맥스, 1);
    openPanel("장비");
    EXPECT_TRUE(reads("LV.MAX"));
}

TEST_F(FieldGrowth, TheOlderUpgradesKeepTheirOwnPricesAndAllRaiseTheBaseDamage) {
    enterField();
    openPanel("강화");
    // The first two prices of the base upgrade are 1 and 36, and its third try fails at 256. The
    // critical one then takes 1 and is left with 35, one short of its own 36.
    data.gold = 1 + 36 + 1 + 35;
    for (int tries = 0; tries < 3; ++tries) press("기본데미지업그레이드.일반데미지");
    for (int tries = 0; tries < 2; ++tries) press("치명타확률업그레이드.일반데미지");
    EXPECT_EQ(data.gold, 35);
    // The starting 1, then 1 and 2 from the base upgrade, then 1 from the critical one.
    EXPECT_EQ(data.데미지, 1 + 1 + 2 + 1);

    enterField();
    openPanel("강화");
    for (const char* text : {"공격력 LV.3", "256", "공격력 LV.2", "36", "\n공격력증가\n5->8"})
        EXPECT_TRUE(reads(text)) << text;

    data.일반데미지level = 7;
    data.일반데미지goldByUpgrade = 10;
    data.gold = 1;
    for (int tries = 0; tries < 2; ++tries) press("기본데미지연속강화.강화버튼");
    // The level of 7 is added to the 5 held. The single gold pays for one press only.
    EXPECT_EQ(data.데미지, 12);
    EXPECT_EQ(data.일반데미지level, 8);
    EXPECT_EQ(data.일반데미지goldByUpgrade, 28);
}

TEST_F(FieldGrowth, PricesAndIncomesStopAtTheLargestInt) {
    enterField();
    // 1,200 purchases at no more than 2,147,483,647 stay below 2.6 * 10^12, so the gold cannot run
    // out before the prices reach their limit.
    data.gold = BigInt::power(10, 15);
    for (int purchase = 0; purchase < 400; ++purchase) {
        // Runs the operation directly, since no panel has been opened that would offer its button.
        run("치명타데미지업그레이드.일반데미지");
        run("ItemButton.PurchaseItem");
        run("기본데미지연속강화.강화버튼");
    }
    for (const char* key : {"근력 수련_cost", "근력 수련_goldByUpgrade", "돼지저금통_cost", "돼지저금통_goldPerSec"}) {
        EXPECT_EQ(platform::store().getInt(key), INT_MAX) << key;
    }
    EXPECT_EQ(data.일반데미지goldByUpgrade, INT_MAX);
    for (const char* panel : {"강화", "능력상승"}) {
        openPanel(panel);
        EXPECT_EQ(player::auditScreen(*this), "") << panel;
    }
}

TEST_F(FieldGrowth, AnIdleItemPaysEverySecondOnTheFieldEvenWithItsPanelClosed) {
    enterField();
    openPanel("능력상승");
    data.gold = 0;
    press("ItemButton.PurchaseItem");
    wait(2);
    EXPECT_EQ(data.gold, 0);
    // One gold a tap pays for the two purchases at 1 and 3; the next price is 9.
    for (int tap = 0; tap < 1 + 3; ++tap) press("ClickButton.OnClick");
    EXPECT_TRUE(seesPicture("effects/coin"));
    for (int purchase = 0; purchase < 2; ++purchase) press("ItemButton.PurchaseItem");
    wait(0.6);
    EXPECT_FALSE(seesPicture("effects/coin"));
    EXPECT_TRUE(reads("2/초\n비용: 9원"));

    enterField();
    data.gold = 0;
    wait(10);
    // Two a second for ten seconds, although the panel has not been opened since the field was
    // entered again.
    EXPECT_EQ(data.gold, 20);
}

TEST_F(FieldGrowth, ABossObjectIsSpentOnItsOwnStat) {
    enterField();
    openPanel("유물");
    for (const int kind : {4, 18, 20}) {
        data.보스오브젝트[kind] = 1;
        // The second try finds no object left and must neither add to the stat nor take the count
        // below zero.
        for (int tries = 0; tries < 2; ++tries) press(fmt::format("오브젝트사용.사용브젝트{}", kind));
        EXPECT_EQ(data.보스오브젝트[kind], 0);
    }
    EXPECT_EQ(data.데미지, 21);
    EXPECT_EQ(data.치명타데미지, 61);
    EXPECT_EQ(data.더블어택데미지, 71);
}

}  // namespace
