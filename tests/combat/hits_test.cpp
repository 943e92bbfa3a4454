/*
 * Checks how a hit is rolled, scaled and taken off the right hit points, and what it sets going in
 * sounds, pooled effects and meteors. The hit fixture writes the final damage values directly,
 * 100, 1,000 and 10,001 for normal, critical and double hits, so its tests need no recomputation;
 * the last group covers the calculation that fills those fields. A hit method reads the shared
 * data, settles its kind, applies the factors and lowers its targets. Tests read the outcome as
 * the difference in a saved field.
 */
#include <algorithm>

#include "combat/final_damage.hpp"
#include "combat/ground_ids.hpp"
#include "combat/hit_objects.hpp"
#include "combat/hit_resolver.hpp"
#include "combat/hit_sounds.hpp"
#include "combat/pet_effects.hpp"
#include "combat/pools.hpp"
#include "scenes/kit/widgets.hpp"
#include "support/hunt_test.hpp"

namespace {

using combat::hitdamage;

constexpr int kUltra = combat::kUltraGround;
constexpr int kNone = combat::kNoGround;

class Hits : public HuntTest {
protected:
    Hits() {
        enterEndlessFight();
        standStill();
        data.데미지long최종 = 100;
        data.치명타데미지long최종 = 1'000;
        data.더블어택데미지long최종 = 10'001;
        // Draws run from 0 to 99, so -1 rules out criticals and, with them, double attacks.
        data.치명타 = -1;
    }
    /// What one call takes off the target.
    BigInt dealt(void (hitdamage::*hit)(), Saved<BigInt>& target) {
        const BigInt before = target;
        (scene().find<hitdamage>()->*hit)();
        return before - target;
    }
};

TEST_F(Hits, KindsComeAsOftenAsTheChancesSay) {
    data.치명타 = data.더블어택확률 = 50;
    std::map<combat::HitKind, int> counts;
    for (int hit = 0; hit < 100'000; ++hit) ++counts[combat::rollHitKind(engine.random())];
    // A chance of 50 succeeds on draws 0 to 50, that is 51 in 100. Normal hits are the other 49
    // percent, and doubles 0.51 × 0.51 = 26.01 percent.
    EXPECT_NEAR(counts[combat::HitKind::normal], 49'000, 500);
    EXPECT_NEAR(counts[combat::HitKind::doubleAttack], 26'010, 500);
}

TEST_F(Hits, AChanceCountsWhenItReachesItsDrawAndTheDoubleIsTriedOnlyAfterACritical) {
    const struct {
        float critical, doubled;  ///< added to the draws
        // Twice the fixture's values, as a factor of 2 is in force from the start: 10,001 becomes
        // 20,002.
        int dealt;
    } cases[]{{0, 0, 20'002}, {0, -0.5F, 2'000}, {-0.5F, 0, 200}, {-0.5F, 100, 200}, {0.5F, 0.5F, 20'002}};
    for (const auto& [critical, doubled, expected] : cases) {
        // A copy of the generator foretells the hit's two draws without using them up. Its calls
        // must keep the hit's order, critical first, then double.
        platform::Random peek = engine.random();
        data.치명타 = static_cast<float>(peek.between(0, 99)) + critical;
        data.더블어택확률 = static_cast<float>(peek.between(0, 99)) + doubled;
        EXPECT_EQ(dealt(&hitdamage::히트데미지, data.일반몬스터hp), expected) << critical << ' ' << doubled;
    }
}

TEST_F(Hits, AnAxeDoubleAttackIsHeldAtItsCeiling) {
    data.도끼 = 1;
    data.치명타 = data.더블어택확률 = 100;
    data코스튬script.산타데미지 = 1;
    constexpr std::int64_t kCeiling = 9'000'000'000'000'000'000;
    // At the ceiling, just above it and below zero: a negative value comes out as the ceiling too,
    // not as healing.
    for (const BigInt& base : {BigInt(kCeiling), BigInt(kCeiling) + 1, BigInt(-1)}) {
        data.더블어택데미지long최종 = base;
        EXPECT_EQ(dealt(&hitdamage::히트데미지, data.일반몬스터hp), kCeiling) << base;
    }
    EXPECT_TRUE(sees("9,000,000,000,000,000,000"));
}

TEST_F(Hits, OnAGroundWoundTheMonstersItsTierSaysAndOnlyWithSoundOnAskForASound) {
    const struct {
        int ground, ultra;
        BigInt field, towering;  ///< taken off each
        bool sounded;
    } cases[]{{5, 0, 200, 0, true},
              {5, 1, 200, 200, true},
              {kUltra, 1, 0, 200, true},
              {kUltra, 0, 0, 0, true},
              {kNone, 1, 0, 0, false}};
    // On a field ground the ultra flag adds the towering monster to the wounded. On the ultra
    // ground the field monster is spared, and without the flag nothing is wounded although a sound
    // is still asked for.
    for (const auto& [ground, ultra, field, towering, sounded] : cases) {
        data.스테이지3몬스터넘버스테이지 = ground;
        data.초극하드스테이지 = ultra;
        data.기본어택사운드 = 0;
        const BigInt before = data.초극하드일반몬스터hp;
        EXPECT_EQ(dealt(&hitdamage::히트데미지, data.일반몬스터hp), field) << ground << ' ' << ultra;
        EXPECT_EQ(before - data.초극하드일반몬스터hp, towering) << ground << ' ' << ultra;
        EXPECT_EQ(data.기본어택사운드, sounded ? 1 : 0) << ground;
    }
    data.스테이지3몬스터넘버스테이지 = 5;
    data.사운드여부 = 0;
    data.치명타 = data.더블어택확률 = 100;
    dealt(&hitdamage::보스데미지, data.보스몬스터hp);
    dealt(&hitdamage::이벤트데미지, data.일반몬스터hp);
    EXPECT_EQ(data.기본어택사운드 + data.치명타사운드 + data.더블어택사운드, 0);
}

TEST_F(Hits, TakeTheirKindsValueTimesBuffsAndCostumeOffTheirOwnTarget) {
    data.공격력5배 = 5;
    data.피버공격력증가 = 2;
    data.신칼데미지 = 9;
    // 100 × 2 × 5 × 2 = 2,000. The 9 set above has no part in it while no axe is held.
    EXPECT_EQ(dealt(&hitdamage::히트데미지, data.일반몬스터hp), 2'000);
    EXPECT_TRUE(sees("2,000"));
    data.치명타 = 100;
    data.더블어택확률 = -1;
    EXPECT_EQ(dealt(&hitdamage::보스데미지, data.보스몬스터hp), 20'000);
    data.더블어택확률 = 100;
    EXPECT_EQ(dealt(&hitdamage::최종보스데미지, data.최종보스피1), 200'020);
    data.도끼 = 1;
    // With an axe the 9 joins the base before the factors: (10,001 + 9) × 20 = 200,200.
    EXPECT_EQ(dealt(&hitdamage::히트데미지, data.일반몬스터hp), 200'200);
    data.더블어택데미지long최종 = BigInt::power(10, 25);
    EXPECT_EQ(dealt(&hitdamage::히트데미지, data.일반몬스터hp), 9'000'000'000'000'000'000);

    data히든던전.히든데미지 = 1'000;
    EXPECT_EQ(dealt(&hitdamage::히든데미지텍스트, data.초극하드일반몬스터hp), 20'000);
    EXPECT_TRUE(sees("히든데미지:+2만0"));
}

TEST_F(Hits, MeteorsDealHalfTheDoubleAttackAndPayGoldAndOnlyTheRaceIgnoresFever) {
    data2.메테오보유여부 = 2;
    data2.메테오골드획득 = 700;
    data.피버공격력증가 = data.피버골드획득 = 2;
    data.펫골드 = 1;
    data.gold = 0;
    // Half of 10,001 is cut to 5,000 before the factors. Three doublings, one of them fever, make
    // 40,000; the race leaves fever out and gets 20,000.
    EXPECT_EQ(dealt(&hitdamage::메테오데미지띄우기, data.일반몬스터hp), 40'000);
    EXPECT_EQ(data.gold, 2'801);
    EXPECT_TRUE(sees("유뮬데미지:+40,000") && sees("유뮬골드:+2,801원"));
    EXPECT_EQ(dealt(&hitdamage::최종보스메테오데미지, data.최종보스피1), 40'000);
    EXPECT_EQ(dealt(&hitdamage::보스메테오데미지, data.보스몬스터hp), 20'000);
}

TEST_F(Hits, OnExperienceMonstersTakeOnePointAndPayEachByItsOwnRule) {
    data.스테이지3몬스터넘버스테이지 = 10'000;
    data.칼경험치5배 = data.칼경험치5배아이템 = 5;
    data.펫칼경험치 = 1;
    const std::tuple<void (hitdamage::*)(), int, int> rules[]{{&hitdamage::히트데미지, 12, 102},
                                                              {&hitdamage::이벤트데미지, 52, 502},
                                                              {&hitdamage::메테오데미지띄우기, 7, 52},
                                                              {&hitdamage::이벤트메테오데미지, 12, 102}};
    for (const auto& [hit, least, most] : rules) {
        std::vector<BigInt> gains;
        // Experience goes up, so the sign of the difference is turned. The bounds fit a draw from
        // 1 to 10 times 10, 50, 5 or 10, plus a flat 2, and 200 rounds make it very unlikely to
        // miss an end.
        for (int round = 0; round < 200; ++round) gains.push_back(-dealt(hit, data.몬스터경험치));
        EXPECT_EQ(std::ranges::min(gains), least);
        EXPECT_EQ(std::ranges::max(gains), most);
        EXPECT_EQ(dealt(hit, data.일반몬스터hp), 1);
    }
}

TEST_F(Hits, WithTheShareEverySecondHitFiresAShotHalfASecondLater) {
    data2.메테오공유 = 1;
    const int before = hits();
    press("주인공.최종공격");
    wait(0.4);
    EXPECT_EQ(hits() - before, 1);
    // The shot's own hit must not fire another. If it did, a new hit would follow every half
    // second and the count would pass 2.
    wait(3);
    EXPECT_EQ(hits() - before, 2);
}

TEST_F(Hits, TheHuntPlaysEveryQueuedHitSoundAndTheOlderPlayerOnlyTheFirstInItsOrder) {
    const auto heard = [this](std::initializer_list<Saved<int>*> requests) {
        audio.played.clear();
        for (auto* request : requests) *request = 1;
        frames(1);
        std::string sounds;
        for (const auto& [clip, times] : audio.played) sounds += clip.substr(clip.find('/') + 1) + ' ';
        // Requests that were not played are cleared too, so a sound that lost to another does not
        // come late.
        EXPECT_EQ(data.기본어택사운드 + data.치명타사운드 + data.더블어택사운드, 0);
        return sounds;
    };
    EXPECT_EQ(heard({&data.치명타사운드, &data.기본어택사운드}), "critical hit ");
    EXPECT_EQ(heard({&data.더블어택사운드, &data.치명타사운드, &data.기본어택사운드}), "critical double hit ");

    stage([](Scene& scene) {
        scene.attach<combat::sounds>(combat::HitSounds{
            kit::sound(scene, "sounds/hit"), kit::sound(scene, "sounds/critical"), kit::sound(scene, "sounds/double")});
    });
    EXPECT_EQ(heard({&data.치명타사운드, &data.기본어택사운드}), "critical ");
    EXPECT_EQ(heard({&data.더블어택사운드, &data.기본어택사운드}), "double ");
    EXPECT_EQ(heard({&data.기본어택사운드}), "hit ");
}

TEST_F(Hits, APoolGrowsByABatchWhenItsLastCopyIsTakenAndReusesFreedCopies) {
    combat::Pool& pool = scene().find<combat::Pooling>()->Dieeffectlist;
    // The third request takes the last of three copies, and the pool grows to 6 at once instead of
    // waiting for a fourth.
    for (const std::size_t size : {3, 3, 6}) {
        pool.show(scene(), Vec3{});
        EXPECT_EQ(pool.size(), size);
    }
    wait(1);
    // After a second the three shown copies are free again. Five requests leave one of the six
    // unused, so the pool does not grow.
    for (int request = 0; request < 5; ++request) pool.show(scene(), Vec3{});
    EXPECT_EQ(pool.size(), 6);

    // A batch of one: its first copy is also its last.
    combat::Pool& bullets = scene().find<combat::Pooling>()->Bulletlist;
    for (const std::size_t size : {2, 3, 4}) {
        scene().find<combat::Justattack>()->Bulletopen2();
        EXPECT_EQ(bullets.size(), size);
    }
}

using Meteors = HuntTest;

TEST_F(Meteors, EveryOneCastAtALivingMonsterStrikesIt) {
    // Shortens the interval from 3 to 0.2 seconds, which makes about 500 casts in 100 seconds; the
    // high recovery below keeps them paid for.
    data2.메테오딜레이 = 2.8F;
    data2.메테오mp회복률 = 100;
    data2.메테오보유여부 = 2;
    enterEndlessFight();
    std::vector<Handle<Object>> seen;
    for (int frame = 0; frame < 6000; ++frame) {
        frames(1);
        for (const auto& object : scene().stage().children()) {
            if (object->tag == state::tag::meteor && object->age() == 0) seen.emplace_back(*object);
        }
    }
    press("사냥시작스크립트.자동사냥중지");
    // Casting has stopped, and this second lets meteors in flight land before strikes and casts
    // are compared.
    wait(1);
    EXPECT_GT(seen.size(), 450);
    EXPECT_EQ(audio.played["sounds/meteor"], seen.size());
}

TEST_F(Meteors, WaitForMpAndAutoHuntAndChainAtLevelThree) {
    data2.메테오보유여부 = 1;
    data2.메테오valuemp = 10;
    enterEndlessFight();
    wait(12.8);  // ten seconds to afford it, three to cast
    EXPECT_EQ(audio.played["sounds/meteor"], 0);
    wait(0.7);
    EXPECT_EQ(audio.played["sounds/meteor"], 1);
    // 10 at the start, 13.5 gained and 20 paid leave 3.5.
    EXPECT_NEAR(data2.메테오valuemp, 3.5, 0.1);

    data2.메테오보유여부 = 3;
    data2.메테오valuemp = 100;
    data2.메테오mp소모 = 10;
    wait(4);
    // One interval passes and brings a cast with its chained second, each costing 50 - 10. That
    // leaves 20 and a little regained, where a single cast would leave over 60.
    EXPECT_EQ(audio.played["sounds/meteor"], 3);
    EXPECT_LT(data2.메테오valuemp, 25);
}

using FinalDamage = HuntTest;

TEST_F(FinalDamage, FollowsTheWorkedExample) {
    data.데미지 = 100;
    data.신칼데미지 = 10;
    data.데미지2차 = 0;
    data.치명타데미지 = 50;
    data.더블어택데미지 = 20;
    data.환생횟수 = 2;
    data.치명타 = 60;
    data.더블어택확률 = 50;
    combat::recomputeDamage();
    EXPECT_EQ(data.데미지long최종, 1'000);
    EXPECT_EQ(data.치명타데미지long최종, 2'890);
    EXPECT_EQ(data.더블어택데미지long최종, 9'190);
}

TEST_F(FinalDamage, CapsStatsAndRecordsEachCondition) {
    // Ordered to match conditions 1 to 6. A negative damage counts as having reached the cap.
    const std::function<void()> reach[]{[&] { data.데미지 = -1; },
                                        [&] { data.치명타데미지 = 3'000'000'000; },
                                        [&] { data.더블어택데미지 = 2'000'000'000; },
                                        [&] { data.데미지2차 = 2'100'000'000; },
                                        [&] { data.더블어택확률 = 200; },
                                        [&] { data.치명타 = 200; }};
    for (int condition = 1; condition <= 6; ++condition) {
        EXPECT_EQ(data.강화3차조건[condition], 0);
        reach[condition - 1]();
        combat::recomputeDamage();
        EXPECT_EQ(data.강화3차조건[condition], 1);
    }
    EXPECT_EQ(data.데미지, combat::kStatCap);
    EXPECT_EQ(data.치명타데미지, combat::kStatCap);
    // 2,100,000,000 is cut to the cap of 2,000,000,000 and then multiplied by 6, which is 1 +
    // 200/100 for each of the two chances.
    EXPECT_EQ(data.데미지long2차, 12'000'000'000);
}

TEST_F(FinalDamage, TheChanceMultiplierIsTheirTruncatedSumAndNeverTwo) {
    data.데미지 = 10;
    data.데미지2차 = 2;
    data.신칼데미지 = 1;
    // The multiplier is 1 + chance/100 for each of the two, summed and truncated, with 2 replaced
    // by 1: 49.9 and 50 give 2.999, hence 2, hence 1.
    for (const auto& [double_, critical, multiplier] :
         {std::tuple{1.F, 1.F, 1}, {50.F, 50.F, 3}, {49.9F, 50.F, 1}, {150.F, 150.F, 5}, {-100.F, -100.F, 0}}) {
        data.더블어택확률 = double_;
        data.치명타 = critical;
        combat::recomputeDamage();
        EXPECT_EQ(data.강화2차확률추가데미지, multiplier) << double_ << ' ' << critical;
        EXPECT_EQ(data.데미지long2차, 2 * multiplier);
        EXPECT_EQ(data.데미지long최종, 13 * multiplier + 1) << double_ << ' ' << critical;
    }
}

TEST_F(FinalDamage, AStatOrChanceJustBelowItsCeilingIsLeftAlone) {
    data.데미지 = data.치명타데미지 = 1'999'999'999;
    data.더블어택데미지 = data.데미지2차 = 1'999'999'999;
    data.더블어택확률 = data.치명타 = 199.9F;
    combat::recomputeDamage();
    for (int condition = 1; condition <= 6; ++condition) EXPECT_EQ(data.강화3차조건[condition], 0) << condition;
    EXPECT_EQ(data.데미지, 1'999'999'999);
    EXPECT_EQ(data.더블어택확률배수, 1);

    data.데미지 = combat::kStatCap;
    combat::recomputeDamage();
    EXPECT_EQ(data.데미지, combat::kStatCap);
    EXPECT_EQ(data.강화3차조건[1], 1);
}

TEST_F(FinalDamage, APetReplacesTheLastOnesEffectsAndNoPetLeavesThem) {
    // The order matters, since effects carry over: 8 clears what 7 gave, 0 keeps what 8 gave, and
    // 999 brings the damage back down to 2.
    for (const auto& [pet, damage] : {std::pair{7, 20'000'002}, {8, 4}, {0, 4}, {999, 2}}) {
        data.펫현재 = pet;
        open("main");
        EXPECT_EQ(data.데미지long최종, damage) << pet;
    }
    EXPECT_EQ(data.펫피버타임, 50);
    EXPECT_EQ(data.뮤렌피버타임, 1);
}

}  // namespace
