/*
 * Tests the hidden dungeon in BOSS3: the order of its thirty stages, the monster's look, kills and
 * its return, and the damage of each kind of hit. The fixture opens the scene, fixes the damage
 * and stills the hero, so strike() and direct calls on the hit component account for the losses.
 * Tests that need other attackers open the scene again and set up the title, relic or hero
 * themselves.
 */
#include "bosses/hidden_hits.hpp"
#include "combat/hit_objects.hpp"
#include "combat/meteor.hpp"
#include "support/lair_test.hpp"

namespace {

using bosses::히든hitdamage;

class HiddenDungeon : public LairTest {
protected:
    HiddenDungeon() {
        open("BOSS3");
        fixDamage();
        standStill();
    }
    void choose(int stage) {
        // The buttons stand in groups of six, and the first group has no number in its name. Stage
        // 12 gives 11 = 1 * 6 + 5, so 히든2색상변경6.
        const auto [group, place] = std::div(stage - 1, 6);
        press(fmt::format("히든몬스터변경.히든{}색상변경{}", group ? std::to_string(group + 1) : "", place + 1));
    }
    void slay(int hits = 1) {
        hidden.히든몬스터hp = 1;
        strike(hits);
    }
    // Calls one hit method directly, with no hit object or swing, and returns how much it took
    // from the given hit points.
    BigInt dealt(void (히든hitdamage::*hit)(), Saved<BigInt>& target) {
        const BigInt before = target;
        (scene().find<히든hitdamage>()->*hit)();
        return before - target;
    }

    state::HiddenDungeon& hidden = data히든던전;
    const BigInt unit = 8'000'000'000'000'000'000;
};

TEST_F(HiddenDungeon, StagesOpenInTurnAndEveryVisitStartsAtTheFirst) {
    constexpr int kMultipliers[]{20,      40,      60,      80,      100,     120,      500,    550,
                                 600,     650,     700,     750,     5'000,   5'500,    6'000,  6'500,
                                 7'000,   7'500,   50'000,  55'000,  60'000,  65'000,   70'000, 75'000,
                                 500'000, 600'000, 700'000, 800'000, 900'000, 1'000'000};
    player::prepareLateGame();
    for (auto& cleared : hidden.히든스테이지클리어) cleared = 0;
    data2.마스터칭호 = data2.메테오보유여부 = data2.메테오공유 = 0;  // only a tap on the hero strikes
    data.펫현재 = 0;
    open("BOSS3");
    standStill();
    EXPECT_EQ(hidden.히든스테이지클리어[1], 1) << "the opening swing";
    EXPECT_FALSE(canPress("히든몬스터변경.히든색상변경1"));
    press("히든몬스터변경.스테이지펼치기");
    for (int stage = 1; const int multiplier : kMultipliers) {
        choose(stage);
        // Stage 1 is left out because the opening swing has already cleared it, which opens stage
        // 2. Stage 30 has no successor.
        if (stage > 1 && stage < 30) {
            choose(stage + 1);
            EXPECT_TRUE(sees("먼저 클리어"));
        }
        // The hit points are 8 * 10^18 times the stage's multiplier, so the last stage has 8 *
        // 10^24, shown as 8자.
        ASSERT_EQ(hidden.히든몬스터hp, unit * multiplier) << stage;
        EXPECT_TRUE(sees(fmt::format("보조조각 획득 확률: {}%", stage)));
        EXPECT_EQ(hidden.히든스테이지클리어[stage] == 1, stage == 1);
        press("주인공.최종공격");
        wait(1.2);
        // The loop has no step of its own: the stage advances here, once the kill has been
        // confirmed.
        ASSERT_EQ(hidden.히든스테이지클리어[stage++], 1);
    }
    EXPECT_TRUE(sees("8자0해0경0조0억0만0"));
    EXPECT_EQ(player::auditScreen(*this), "");

    open("BOSS3");
    // 히든스테이지 stores the multiplier, not the number of the stage: 20 for the first and 750 for the
    // twelfth.
    EXPECT_EQ(hidden.히든스테이지, 20);
    press("히든몬스터변경.스테이지펼치기");
    choose(12);
    EXPECT_EQ(hidden.히든스테이지, 750);
}

TEST_F(HiddenDungeon, StagesDressTheMonsterButTheFirstTwoAndTheLastOnlyChangeItsHead) {
    for (auto& cleared : hidden.히든스테이지클리어) cleared = 1;
    press("히든몬스터변경.스테이지펼치기");
    choose(15);
    // Stage 15 dresses the whole monster. The three after it must leave its arms and body as they
    // are and replace the figure layer alone.
    for (const int stage : {15, 1, 2, 30}) {
        choose(stage);
        std::string layers;
        for (const auto& layer : monster()->children().front()->children()) {
            const ui::Image& image = *layer->element<ui::Image>();
            layers += image.sprite + (image.color == Color{0, 1, 0} ? " green, " : ", ");
        }
        EXPECT_EQ(layers, fmt::format("hidden/arm_right_1 green, hidden/body_3 green, hidden/figure_{}, "
                                      "hidden/arm_left_2 green, ",
                                      stage));
    }
}

TEST_F(HiddenDungeon, AKillCountsOnceEvenUnderTwoHitsAndTheMonsterIsBackInASecond) {
    // 999 makes the drop certain, and 0 further down rules it out, so neither result depends on
    // luck.
    hidden.히든확률 = 999;
    slay(2);
    EXPECT_EQ(hidden.히든보조조각, 1);
    EXPECT_TRUE(sees("보조조각 획득 +1"));
    EXPECT_TRUE(sees("현재 보조조각: 1개"));
    EXPECT_FALSE(sees("-")) << "hit points never show below zero";
    wait(0.9);
    EXPECT_FALSE(monster()->shown());
    wait(0.2);
    EXPECT_TRUE(monster()->shown());
    // The monster returns with full hit points: 20 * 8 * 10^18 = 1.6 * 10^20, or 1해 6000경.
    EXPECT_TRUE(sees("1해6000경0조0억0만0"));

    hidden.히든확률 = 0;
    slay();
    EXPECT_EQ(hidden.히든보조조각, 1);
    EXPECT_TRUE(sees("획득 아이템 없음"));
}

TEST_F(HiddenDungeon, AHailOfHitsKillsEachMonsterOnce) {
    player::prepareLateGame();
    open("BOSS3");
    wait(2);
    ASSERT_TRUE(waitUntil([this] { return !monster()->shown(); }));
    const int heard = audio.played["sounds/kill"];
    // The hit objects that wait at the strike point all meet the monster in the frame of its return.
    int returns = 0, crowded = 0;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        // Counted before the frame, since the hit objects may be used up in it.
        const auto waiting = scene().findAll<combat::총알충돌기본>().size();
        const int before = audio.played["sounds/kill"];
        frames(1);
        if (audio.played["sounds/kill"] == before) continue;
        ++returns;
        // Counts the kills made while two or more hits were waiting. Without any of these the test
        // would prove nothing about double kills, hence the check that crowded is above 0.
        crowded += waiting >= 2;
    }
    EXPECT_GT(crowded, 0);
    EXPECT_NEAR(returns, 29, 1);
    // returns counts frames with a kill and the sound counts kills, so they agree when no frame
    // held two.
    EXPECT_EQ(audio.played["sounds/kill"] - heard, returns);
}

TEST_F(HiddenDungeon, MeteorsAndTheMastersBurstsWoundItsMonsterAndNotTheFinalBoss) {
    data2.마스터칭호 = 1;
    open("BOSS3");
    fixDamage();
    wait(0.3);
    // Two hits of 200 make the 400.
    EXPECT_EQ(hidden.히든몬스터hp, unit * 20 - 400) << "the opening swing and the first shot";
    data2.메테오보유여부 = 1;
    data.데미지long최종 = 0;
    data.더블어택데미지long최종 = 1'000;
    ASSERT_TRUE(waitUntil([this] { return sees("유뮬데미지:+1,000"); }));
    // The shots now deal 0, so the further 1,000 are the meteor's.
    EXPECT_EQ(hidden.히든몬스터hp, unit * 20 - 1'400);
    EXPECT_EQ(data.최종보스피1, 9'000'000'000'000'000'000);
}

TEST_F(HiddenDungeon, AnAxeAboveItsCapTakesOffBothNumbersThatItShows) {
    const BigInt cap = 9'000'000'000'000'000'000;
    data.치명타 = data.더블어택확률 = 100;
    data.도끼 = 1;
    data.신칼데미지 = 0;
    // The stored damage is half the blow, which the axe doubles. Up to the cap one number is taken
    // off; at cap + 2 both are, 9 * 10^18 and 9 * 10^18 + 2. 보스데미지 takes just the cap in all three
    // rows.
    for (const auto& [blow, total] : {std::pair{cap, cap}, {-cap, cap}, {cap + 2, cap + cap + 2}}) {
        data.더블어택데미지long최종 = blow / 2;
        EXPECT_EQ(dealt(&히든hitdamage::최종보스데미지, hidden.히든몬스터hp), total);
        EXPECT_EQ(dealt(&히든hitdamage::히트데미지, data.일반몬스터hp), total);
        EXPECT_EQ(dealt(&히든hitdamage::보스데미지, data.보스몬스터hp), cap);
    }
    EXPECT_TRUE(sees("9,000,000,000,000,000,002"));
}

TEST_F(HiddenDungeon, EveryOtherMeteorHitAtTheTopRelicLevelCastsAnExtraMeteorIfAutoHuntAndMpAllow) {
    data2.메테오딜레이 = -1000;  // the relic casts nothing on its own
    data2.메테오mp소모 = 10;
    data2.메테오mp회복률 = 0;
    data2.메테오maxmp = 1000;
    const auto meteors = [this] { return scene().findAll<combat::meteoscript>().size(); };
    // Level, auto-hunt, MP and the meteors expected. The extra meteor costs 40 MP, so 39 is too
    // little and 40 just enough.
    const std::tuple<int, int, float, std::size_t> rows[]{{3, 1, 100, 1}, {2, 1, 100, 0}, {1, 1, 100, 0},
                                                          {3, 0, 100, 0}, {3, 1, 39, 0},  {3, 1, 40, 1}};
    for (const auto& [level, autoHunt, mp, cast] : rows) {
        SCOPED_TRACE(fmt::format("level {}, auto-hunt {}, {} MP", level, autoHunt, mp));
        data2.메테오보유여부 = level;
        DataController.신자동사냥 = autoHunt;
        const std::size_t before = meteors();
        data2.메테오valuemp = mp;
        // Two hits contain exactly one that is due, whichever of them the count has reached.
        for (int hit = 0; hit < 2; ++hit) scene().find<히든hitdamage>()->최종보스메테오데미지();
        wait(0.55);
        EXPECT_EQ(meteors() - before, cast);
        // MP still returns at about one a second: 100 + 0.55 - 40 = 60.55 after a cast.
        EXPECT_NEAR(data2.메테오valuemp, mp + 0.55F - (cast ? 40 : 0), 0.05);
        wait(3);  // the meteors are gone
    }
}

TEST_F(HiddenDungeon, ItsOtherHitsSpareTheUltraTiersAndSoundDifferently) {
    data.초극하드스테이지 = 1;
    EXPECT_EQ(dealt(&히든hitdamage::히트데미지, data.초극하드일반몬스터hp), 0);
    // Each hit is paired with the sound it must request: the meteor hits use the plain attack
    // sound, so the meteor sound is never played, and the event hit uses the double attack's.
    for (const auto& [hit, request] : {std::pair{&히든hitdamage::메테오데미지띄우기, &data.기본어택사운드},
                                       {&히든hitdamage::보스메테오데미지, &data.기본어택사운드},
                                       {&히든hitdamage::이벤트데미지, &data.더블어택사운드}}) {
        *request = 0;
        (scene().find<히든hitdamage>()->*hit)();
        EXPECT_EQ(*request, 1);
    }
    EXPECT_EQ(audio.played["sounds/meteor"], 0);
}

}  // namespace
