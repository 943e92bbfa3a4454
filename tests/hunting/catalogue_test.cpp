/*
 * Walks through the tabs of hunting grounds and checks that a choice stores the right ground,
 * describes it and brings the monster it previews. Tabs 0 to 2 hold fixed grounds with a button
 * each, while tabs 3 to 11 share 108 stage buttons and scale the hit points by a coefficient. The
 * chosen ground lives in the saved data, which the battle scene goes by after the move button.
 * Most tests set data.도끼 to 10 beforehand, because lower values keep tabs locked.
 */
#include "hunting/difficulty_tabs.hpp"
#include "scenes/kit/art.hpp"
#include "support/hunt_test.hpp"

namespace {

class Catalogue : public HuntTest {
protected:
    void openTab(int tab) {
        // Tabs from 6 on are in the second row, which the menu brings up. This counts on the first
        // row being shown, as it is when the scene has just been opened.
        if (tab >= 6) press("사냥선택.메뉴열기");
        press(fmt::format("사냥선택.{}버튼", hunting::kDifficulties.at(tab).name));
    }
    std::string monsterSprite() const { return monster() ? monster()->element<ui::Image>()->sprite : "none"; }
    /// The preview is the one large monster on the screen.
    std::string previews() const {
        scene().refreshDisplays();
        std::string sprites;
        scene().forEachObject([&](Object& object) {
            const auto* image = dynamic_cast<ui::Image*>(&object);
            // The width keeps out the small monster pictures. Names are joined, so a second large
            // preview would make the result differ from the single name expected.
            if (image && image->box.w > 200 && image->sprite.starts_with("monsters/")) sprites += image->sprite;
        });
        return sprites;
    }
};

TEST_F(Catalogue, EveryFixedGroundIsChosenByItsButtonAndBringsTheMonsterItPreviews) {
    data.도끼 = 10;
    const auto play = [this](int tab, const std::string& selector, int id, const std::string& label, int number) {
        open("사냥터판넬");
        openTab(tab);
        press("사냥터설명." + selector);
        // Pictures end at 108, so ground 109 shows the monster of 108.
        const ui::Sprite sprite = kit::art::monster(std::min(number, 108));
        ASSERT_EQ(data.스테이지3몬스터넘버스테이지, id);
        ASSERT_TRUE(sees(label));
        ASSERT_EQ(previews(), sprite);
        press("사냥터설명.a사냥터이동");
        ASSERT_EQ(monsterSprite(), sprite);
    };
    // The buttons of stages 2 and 3 are numbered the other way round: 사냥터3 is stage 2 and stores
    // 2.
    for (int k = 1; k <= 109; ++k)
        play(0, fmt::format("사냥터{}", k == 2 ? 3 : k == 3 ? 2 : k), k, fmt::format("Stage {}", k), k);
    for (int k = 1; k <= 108; ++k) {
        // The stored numbers go up in twos as far as ground 105 and in ones after it. On the hard
        // tab ground 1 is 200, ground 105 is 408, ground 106 is 409 and ground 108 is 411. The
        // third tab has the same steps from 600.
        const int step = k <= 105 ? 2 * (k - 1) : 103 + k;
        play(1, fmt::format("사냥터{}", 1000 + k), 200 + step, fmt::format("<하드>stage {}", k), k);
        play(2, fmt::format("z사냥터{}", 2000 + k), 600 + step, fmt::format("<극하드>stage {}", k), k);
    }
}

TEST_F(Catalogue, EveryUltraTabOffersItsStagesScalesThemAndBringsAMonster) {
    data.도끼 = 10;
    // The tab number moves on with each coefficient, so their order must be that of the tabs,
    // beginning at tab 3.
    for (int tab = 3; const int coefficient : {1, 3, 5, 100, 200, 50'000, 100'000, 500'000, 1'000'000}) {
        open("사냥터판넬");
        openTab(tab++);
        for (int stage = 1; stage <= 108; ++stage) {
            press("사냥터설명.a초극하드스테이지", std::to_string(stage));
            ASSERT_EQ(data.초극하드스테이지, stage);
        }
        // Ground 1's preview has gone, and the screen pictures the stage's monster instead.
        EXPECT_EQ(previews(), "monsters/monster_108");
        press("사냥터설명.a사냥터이동");
        // Stage 108 was pressed last, so its hit points are multiplied: a coefficient of 3 gives
        // 5,740,458,921,766,536,192,000. That is beyond 64 bits, hence the big number.
        EXPECT_EQ(data.초극하드일반몬스터hp저장, big("1913486307255512064000") * coefficient);
        EXPECT_EQ(monsterSprite(), "monsters/monster_108");
    }
}

TEST_F(Catalogue, ALockedTabCannotBePressed) {
    data.도끼 = 9;
    open("사냥터판넬");
    EXPECT_TRUE(canPress("사냥선택.하드버튼"));
    EXPECT_FALSE(canPress("사냥선택.극하드버튼"));
    press("사냥선택.메뉴열기");
    EXPECT_FALSE(canPress("사냥선택.초극각성버튼"));
    data.도끼 = 10;
    // The tab opens in the running scene, one frame after the value reaches 10.
    frames(1);
    EXPECT_TRUE(canPress("사냥선택.초극각성버튼"));
}

TEST_F(Catalogue, ATabShowsOnlyItsGroundsAndAFixedTabKeepsTheUltraCoefficient) {
    data.도끼 = 10;
    open("사냥터판넬");
    openTab(4);
    openTab(1);
    EXPECT_TRUE(canPress("사냥터설명.사냥터1001"));
    EXPECT_FALSE(canPress("사냥터설명.사냥터5") || canPress("사냥터설명.z사냥터2001"));
    // The hard tab leaves the coefficient of the last ultra tab, 3, for the next ultra choice.
    run("사냥터설명.a초극하드스테이지", "1");
    // Three times the 17,717,465,807,921,408,000 hit points that stage 1 has with a coefficient of
    // 1.
    EXPECT_EQ(data.초극하드일반몬스터hp저장, big("53152397423764224000"));

    // The menu swaps the two rows of tabs, and the third press is the first again.
    for (const bool secondRow : {true, false, true}) {
        press("사냥선택.메뉴열기");
        EXPECT_EQ(canPress("사냥선택.초극각성버튼"), secondRow);
        EXPECT_EQ(canPress("사냥선택.노말버튼"), !secondRow);
    }
}

TEST_F(Catalogue, DescribesEachTier) {
    open("사냥터판넬");
    EXPECT_TRUE(sees("HP: 50\n보상골드: 50원\n보석획득확률: 1%\n칼경험치 +1\n보스티켓 1%") &&
                sees("(HP단위: 1만이하)"));
    run("사냥터설명.사냥터1001");
    EXPECT_TRUE(sees("HP: 394,089,354,485,050\n보상골드: 19,802,490,050원\n보석획득: 2개\n칼경험치 +2"));
    run("사냥터설명.z사냥터2108");
    EXPECT_TRUE(sees("HP: 1,771,746,580,792,140,800\n") && sees("(HP단위: 백경이상)"));
    // Stage 1 comes last because the text checked after the loop describes the stage chosen most
    // recently.
    for (const auto& [stage, gold] :
         {std::pair{"3", 8'091'250'795'200}, {"2", 5'394'167'196'800}, {"1", 6'394'167'196'800}}) {
        run("사냥터설명.a초극하드스테이지", stage);
        EXPECT_EQ(data.초극하드골드보상저장, gold);
    }
    EXPECT_TRUE(sees("HP: 1771경7465조8079억2140만8000\n아이템: 골드, 보석, 환생석, 의상조각, 보조조각"));
}

TEST_F(Catalogue, TheVerdictCountsHitsAndSurvivesADamageOfZero) {
    open("사냥터판넬");
    const auto verdict = [this](int damage, std::string_view selector, std::string_view stage = {}) {
        data.더블어택데미지long최종 = damage;
        run(selector, stage);
        // The order of the questions matters: 부적합 contains 적합, so asking for the shorter word
        // first would call an unfit ground fit.
        return sees("부적합") ? "unfit" : sees("어려움") ? "hard" : sees("적합") ? "fit" : "none";
    };
    // Ground 3 has 3,200 hit points, and the costume doubles the damage.
    for (const auto& [damage, expected] :
         {std::pair{146, "fit"}, {145, "hard"}, {16, "hard"}, {15, "unfit"}, {0, "unfit"}, {-5, "unfit"}}) {
        EXPECT_STREQ(verdict(damage, "사냥터설명.사냥터2"), expected) << damage;
    }
    EXPECT_STREQ(verdict(1'000'000, "사냥터설명.a초극하드스테이지", "1"), "unfit");
}

TEST_F(Catalogue, RefusesToEnterWithNoGroundChosen) {
    open("사냥터판넬");
    // A number that belongs to none of the grounds stands for no choice, and the move must leave
    // the player in this scene with a message.
    data.스테이지3몬스터넘버스테이지 = 99'999;
    press("사냥터설명.a사냥터이동");
    EXPECT_EQ(scene().name(), "사냥터판넬");
    EXPECT_TRUE(sees("먼저 선택"));
}

}  // namespace
