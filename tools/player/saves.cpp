/*
 * Fills the global save objects with large, fixed values, so that a scene opened on them shows the
 * game near its extremes. The second preparation calls the first and then overrides parts of it,
 * such as the chosen pet, so its own writes must come after that call.
 */
#include "player/saves.hpp"

#include "combat/final_damage.hpp"
#include "hunting/grounds.hpp"

namespace player {

void prepareLateGame() {
    auto& data = DataController;
    const BigInt fortune = *BigInt::parse("123456789012345678901234567890");
    for (auto* purse : {&data.gold, &data.gold2, &data.보석, &data.환생보석, &data.보스티켓, &data.의상조각,
                        &data.신보스처치수, &data히든던전.히든보조조각}) {
        *purse = fortune;
    }
    for (auto* count : {&data.보스처치물약, &data.적생성딜레이감소물약, &data.공격력증가물약, &data.골드획득증가물약,
                        &data.칼경험치획득증가물약, &data히든던전.히든강화권}) {
        *count = 12'345;
    }
    for (auto& object : data.보스오브젝트) object = 1'234;
    for (auto& pet : data.펫) pet = 1;
    data.펫현재 = 1;

    data.데미지 = data.치명타데미지 = combat::kStatCap;
    data.더블어택데미지 = data.데미지2차 = combat::kStatCap;
    data.치명타 = data.더블어택확률 = 200;
    data.강화2차 = 0;
    data.강화2차level = 4'321;
    data.강화3차level = 123'456;
    // Thirty digits become twenty-five: the division drops the last five, leaving
    // 1234567890123456789012345.
    data.데미지3차 = fortune / 100'000;
    data.환생횟수 = 11;
    data.칼 = 0;
    data.도끼 = 40;
    data.신칼경험치넘버 = 149;
    data.신칼데미지 = 98'765'432'100;
    data.신칼경험치 = 987'654'321;
    data.몬스터경험치 = 912'345'678;
    data.신자동사냥속도 = 20;
    data.자동사냥레벨 = 150;

    data2.메테오보유여부 = 3;
    data2.메테오공유 = 1;
    data2.메테오딜레이 = 2.8F;
    data2.메테오mp회복률 = 20;
    data2.메테오골드획득 = 123'456'789'012;
    data2.마스터칭호 = 1;
    data히든던전.히든데미지레벨 = 100;
    // The BigInt is made before multiplying, because the product, 98'765'432'109'876'543'200, does
    // not fit in 64 bits.
    data히든던전.히든데미지 = BigInt(987'654'321'098'765'432) * 100;
    for (auto& cleared : data히든던전.히든스테이지클리어) cleared = 1;
    // Comes last so that it works from the values written above.
    combat::recomputeDamage();
}

void prepareBusiestHunt() {
    prepareLateGame();
    auto& data = DataController;
    const hunting::Tier& hardest = hunting::kTiers.back();
    // Hit points and gold below are both taken from this same ground, so that the three stored
    // values agree.
    const int ground = hardest.groundId(hardest.grounds);
    data.스테이지3몬스터넘버스테이지 = ground;
    data.일반몬스터hp저장 = hunting::groundHitPoints(ground);
    data.일반몬스터골드보상저장 = hunting::groundGold(ground);
    // With no pet chosen this effect stays, and a full gauge needs no kill.
    data.펫현재 = 0;
    data.펫피버타임 = 100;
}

}  // namespace player
