/*
 * Runs the exchange panel's trades from one table of purses, prices and yields. The fixture opens
 * the panel, and the tests fill the paying purse through the table's references, press a trade and
 * read the receiving purse. Single trades are checked at the exact price and one short of it,
 * continuous ones by counting frames. The remaining tests cover how a run ends and whether both
 * tabs can be read with a fresh and a late save.
 */
#include "support/game_test.hpp"

namespace {

auto& data = DataController;

struct Case {
    std::string trade;
    // A reference to the live purse, so a test can write to it even through a const Case.
    Saved<BigInt>& pays;
    BigInt price;
    Saved<BigInt>& receives;
    BigInt yield;
    // Stays empty for a trade that has no continuous form; the run test skips those.
    std::string continuous{};
};

std::vector<Case> cases() {
    return {
        {"골드로보석구매", data.gold, 500'000'000, data.보석, 5},
        {"골드로보석구매500억", data.gold, 50'000'000'000, data.보석, 500},
        {"골드로보석구매1조", data.gold, 1'000'000'000'000, data.보석, 20'000, "연속골드로보석구매500억구매"},
        {"골드보석교환100", data.gold, 10'000'000'000, data.보석, 100, "연속골드보석교환100"},
        {"골드보석교환1000", data.gold, 10'000'000'000'000'000, data.보석, 100'000'000, "연속골드보석교환1000"},
        {"골드보석교환1조", data.gold, 1'000'000'000'000, data.보석, 10'000, "연속골드보석교환1조"},
        {"골드보석교환10조", data.gold, 10'000'000'000'000, data.보석, 200'000, "연속골드보석교환10조"},
        {"보석으로골드구매", data.보석, 10, data.gold, 500'000'000},
        {"보석으로골드구매100", data.보석, 100, data.gold, 5'000'000'000, "연속보석으로골드구매100구매"},
        {"보석으로골드구매1억", data.보석, 100'000'000, data.gold, 10'000'000'000'000'000,
         "연속보석으로골드구매1억구매"},
        {"골드로티켓구매", data.gold, 10'000'000'000, data.보스티켓, 10},
        {"골드로티켓구매100", data.gold, 100'000'000'000, data.보스티켓, 100, "연속골드로티켓구매100구매"},
        {"보석으로티켓구매", data.보석, 200, data.보스티켓, 10},
        {"보석으로티켓구매200", data.보석, 2'000, data.보스티켓, 100},
        {"골드2구매", data.gold, 1'000'000'000'000'000'000, data.gold2, 1},
        {"골드2환전", data.gold2, 1, data.gold, 1'000'000'000'000'000'000},
        {"환생석교환", data.신보스처치수, 10'000, data.환생보석, 1},
    };
}

class Exchange : public GameTest {
protected:
    Exchange() {
        open("main");
        press("설정나오기숨기기.거래소판넬보기");
    }
};

TEST_F(Exchange, EveryTradeTakesItsExactPriceAndRefusesOneShort) {
    for (const Case& each : cases()) {
        SCOPED_TRACE(each.trade);
        // Enough for one trade and one short of a second. At a price of 10, 19 becomes 9, the
        // second press is refused, and one more makes 10 for the last trade.
        each.pays = each.price * 2 - 1;
        each.receives = 0;
        press("거래소." + each.trade);
        press("거래소." + each.trade);
        EXPECT_TRUE(sees("재료가 부족합니다"));
        EXPECT_EQ(each.receives, each.yield);
        each.pays += 1;
        press("거래소." + each.trade);
        EXPECT_EQ(each.pays, 0);
        EXPECT_EQ(each.receives, each.yield * 2);
        // Gives the shortage message time to go, so that the next trade cannot pass on this one's.
        wait(1);
    }
}

TEST_F(Exchange, EveryContinuousTradeRunsOnceAFrameUntilThePaymentIsShort) {
    press("메뉴나오기숨기기.연속버튼");
    for (const Case& each : cases()) {
        if (each.continuous.empty()) continue;
        SCOPED_TRACE(each.continuous);
        each.pays = each.price * 5;
        each.receives = 0;
        press("거래소." + each.continuous);
        // The press already makes the first trade, so two more frames bring it to three.
        frames(2);
        EXPECT_EQ(each.receives, each.yield * 3);
        frames(3);
        // The five payments are used up and the run has met a shortage. Paying in one more price
        // must not wake it.
        each.pays += each.price;
        frames(3);
        EXPECT_EQ(each.receives, each.yield * 5);
    }
}

TEST_F(Exchange, ARunEndsWithTheStopButtonOrThePanel) {
    // At 100 a frame this lasts for 10,000 trades, so a run that stops here has not simply run
    // dry.
    data.보석 = 1'000'000;
    press("메뉴나오기숨기기.연속버튼");
    for (const char* ending : {"거래소.연속구매정지", "거래소.거래소판넬닫기"}) {
        press("거래소.연속보석으로골드구매100구매");
        press(ending);
        const BigInt left = data.보석;
        // Opening the panel again must not resume the run either.
        press("거래소.거래소판넬열기");
        frames(5);
        EXPECT_EQ(data.보석, left) << ending;
    }
}

TEST_F(Exchange, BothTabsAreLegibleFreshAndLate) {
    for (const char* amount : {"5억원", "2000개", "20만개", "100경원", "1만마리"}) EXPECT_TRUE(sees(amount)) << amount;
    EXPECT_TRUE(sees("현재 보스처치수: 마리"));  // no kills print as nothing
    EXPECT_EQ(player::auditScreen(*this), "");
    player::prepareLateGame();
    press("메뉴나오기숨기기.연속버튼");
    // The late save is written while the panel is open, so the text has to follow the data without
    // a reopening.
    EXPECT_TRUE(sees("현재 보스처치수: 123,456,"));
    EXPECT_EQ(player::auditScreen(*this), "");
}

}  // namespace
