/*
 * Walks through the eleven rebirths and checks what each one wipes, keeps and costs. The fixture
 * refills the upgrades and opens the question, and the tests confirm or decline it and read the
 * saved data back in the main scene. The first ten lock the second tier and reset damage and
 * levels, while the eleventh keeps these and starts the axes.
 */
#include "support/game_test.hpp"

namespace {

auto& data = DataController;

class Rebirths : public GameTest {
protected:
    void ask() {
        open("main");
        press("메인스크립트.환생버튼");
        press("환생.판넬열기");
    }
    static void upgradeEverything() {
        data.데미지 = data.치명타데미지 = 500;
        data.더블어택데미지 = data.데미지2차 = 500;
        data.일반데미지level = data.치명타데미지level = data.더블어택데미지level = data.강화2차level = 7;
        // Zero is the bought state; a rebirth that wipes sets it back to 1.
        data.강화2차 = 0;
        data.치명타 = data.더블어택확률 = 150;
        data.자동사냥속도 = 0.5F;
    }
};

TEST_F(Rebirths, AllElevenLeadIntoTheAxePhase) {
    using Kept = std::array<float, 3>;  // critical chance, double chance, interval
    // What rebirths 1 to 5 leave of the 150, 150 and 0.5 set before each of them. From the sixth
    // on, these values stay untouched.
    constexpr Kept kFirstFive[]{{1, 1, 1}, {50, 1, 1}, {100, 1, 1}, {100, 50, 1}, {100, 100, 0.1F}};
    // Rebirth n costs n gems, and 1 + 2 + ... + 11 = 66, so the purse must end at exactly 0.
    data.환생보석 = 66;
    data.gold = data.데미지3차 = data.신칼데미지 = data.몬스터경험치 = 9;
    for (int number = 1; number <= 11; ++number) {
        SCOPED_TRACE(number);
        // Repeated each round, because the rebirth before has wiped these values.
        upgradeEverything();
        ask();
        EXPECT_TRUE(sees(fmt::format("<{}번째> 환생 하시겠습니까?", number)));
        EXPECT_TRUE(sees(fmt::format("x{} → x{}", number, number + 1)));
        EXPECT_EQ(sees("2차 강화 (다시 잠깁니다)"), number <= 10);
        EXPECT_EQ(sees("확률, 자동사냥 간격"), number <= 5);
        EXPECT_EQ(player::auditScreen(*this), "");
        // Tries the following rebirth's button, or the first one's on the last round.
        EXPECT_FALSE(canPress(fmt::format("환생.환생하기{}", number % 11 + 1)));
        press(fmt::format("환생.환생하기{}", number));

        EXPECT_EQ(scene().name(), "main");
        EXPECT_EQ(data.환생횟수, number);
        const Kept kept{data.치명타, data.더블어택확률, data.자동사냥속도};
        EXPECT_EQ(kept, number <= 5 ? kFirstFive[number - 1] : (Kept{150, 150, 0.5F}));
        const bool wiped = number <= 10;
        // Four stats back at 1 each, or four kept at 500.
        EXPECT_EQ(data.데미지 + data.치명타데미지 + data.더블어택데미지 + data.데미지2차, wiped ? 4 : 2'000);
        EXPECT_EQ(data.일반데미지level + data.치명타데미지level + data.더블어택데미지level + data.강화2차level,
                  wiped ? 0 : 28);
        EXPECT_EQ(data.강화2차, wiped ? 1 : 0);
        EXPECT_EQ(data.도끼, wiped ? 0 : 1);
    }
    // The sword goes to 0 as the axe takes over, and the experience starts afresh.
    EXPECT_EQ(data.환생보석 + data.칼 + data.몬스터경험치, 0);
    EXPECT_EQ(data.신칼경험치, 1'000'000);
    // Three values of 9, untouched by all eleven rebirths.
    EXPECT_EQ(data.gold + data.데미지3차 + data.신칼데미지, 27);
    EXPECT_TRUE(seesPicture("weapons/axe_1"));

    open("환생");
    EXPECT_TRUE(sees("MAX"));
    EXPECT_FALSE(canPress("환생.판넬열기"));
}

TEST_F(Rebirths, OneGemShortOrDecliningChangesNothing) {
    upgradeEverything();
    data.환생횟수 = 4;
    data.환생보석 = 4;
    ask();
    // Taken once the panel is open, so that only the refused press is measured.
    const auto before = savedGame();
    press("환생.환생하기5");
    EXPECT_TRUE(sees("환생보석이 부족합니다"));
    EXPECT_EQ(savedGame(), before);

    // The gems would suffice now, so only declining keeps the count at 4.
    data.환생보석 = 5;
    press("환생.판넬닫기");
    EXPECT_EQ(scene().name(), "main");
    EXPECT_EQ(data.환생횟수, 4);
}

TEST_F(Rebirths, OnlyTheNextRebirthIsOfferedAndNoneAfterTheLast) {
    // 12 lies beyond the last rebirth and must behave like 11.
    for (const int done : {0, 5, 10, 11, 12}) {
        SCOPED_TRACE(done);
        data.환생횟수 = done;
        open("환생");
        EXPECT_EQ(sees("MAX"), done >= 11);
        EXPECT_EQ(canPress("환생.판넬열기"), done <= 10);
        if (done <= 10) {
            EXPECT_TRUE(sees(fmt::format("{}개", done + 1)));
            press("환생.판넬열기");
        } else {
            run("환생.판넬열기");  // the panel itself, for all that it has no opener now
        }
        EXPECT_TRUE(sees(fmt::format("<{}번째> 환생 하시겠습니까?", done + 1)));
        EXPECT_EQ(canPress("환생.판넬닫기"), done <= 10);
        // After the last rebirth, done + 1 is 12 or more, so none of the eleven buttons may be
        // open.
        for (int number = 1; number <= 11; ++number)
            EXPECT_EQ(canPress(fmt::format("환생.환생하기{}", number)), number == done + 1) << number;
    }
}

}  // namespace
