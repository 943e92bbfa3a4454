#include "bosses/race_monster.hpp"

#include "combat/hit_resolver.hpp"
#include "combat/pools.hpp"
#include "hunting/monster.hpp"
#include "hunting/older_drops.hpp"
#include "state/conventions.hpp"
#include "state/multipliers.hpp"

namespace bosses {
namespace {

using state::showText;

/// From this floor on, all runs meet the same monsters wherever they began.
constexpr int kLevellingFloor = 1060;

auto& data = DataController;
Saved<int>& floorNow = DataController.보스레이스횟수;

/// Takes the base of the hit points or the gold to the current floor.
void raiseBase(Saved<BigInt>& base) {
    const BigInt floor = floorNow;
    base = data.보스한마리 == 0 ? floor * (floor - 1) / 2 + 1 : base + floor;
}

void countKill() {
    const BigInt doubled = BigInt(data.보스처치2배적용) + data.보스처치2배적용아이템;
    data.신보스처치수 += doubled == 0 ? 1 : doubled;
}

}  // namespace

BigInt raceMonsterFullHitPoints() {
    const BigInt base = data.보스만피기본설정;
    return base * base * base * 50;
}

void xinbossmonster::onStart() {
    raiseBase(data.보스만피기본설정);
    raiseBase(data.보스골드보상기본설정);
    data.보스몬스터hp = raceMonsterFullHitPoints();
    data.보스몬스터골드보상 = data.보스골드보상기본설정 * data.보스골드보상기본설정 * 100;
    // If the arena is taken, the monster standing there fights on with these values.
    if (data.보스몬스터죽음여부 >= 1) return object().destroy();
    data.보스몬스터죽음여부 += 1;
}

void xinbossmonster::onContact(Object& other) {
    auto* resolver = find<combat::hitdamage>();
    if (resolver && other.tag == state::tag::meteor) resolver->보스메테오데미지();
    if (!resolver || other.tag != state::tag::hit) return;
    combat::showHitEffect(object());
    resolver->보스데미지();
}

void xinbossmonster::onFrame() {
    if (object().doomed()) return;  // it found the arena taken, so the kill is the other's
    if (data.보스스테이지3몬스터넘버스테이지 == 0) object().destroy();
    if (data.보스몬스터hp > 0) return;
    보스죽음();
    data.보스한마리 += 1;
    if (floorNow == kLevellingFloor) data.보스한마리 = 0;
}

void xinbossmonster::보스죽음() {
    data.경험치던전시간 -= 1;
    payGold();
    data.보스몬스터처치횟수 += 1;
    state::showPopup(scene(), texts_->죽음이미지);
    object().destroy();

    data.보스스테이지3몬스터넘버스테이지 += 1;
    floorNow += 1;
    data.적생성딜레이 = 0;
    data.보스체크 = 1;

    drawGems();
    if (floorNow >= kFirstCountedFloor) {
        countKill();
        drawRebirthGem();
    }
    data.몬스터경험치 += state::boostedExperience(2);
    hunting::advanceExperience(scene());
}

void xinbossmonster::payGold() {
    // Fever does not reach the race.
    const BigInt gold =
        data.보스몬스터골드보상 * data.골드획득5배 * data.골드획득5배아이템 * data.업그레이드펫골드2배 + data.펫골드;
    data.gold += gold;
    showText(scene(), texts_->골드보상캔버스, state::kStrikePoint, "+" + number::grouped(gold) + "원");
}

void xinbossmonster::drawGems() {
    if (random().between(0, 99) > 40) return;
    const BigInt gems = BigInt(floorNow) * data.업그레이드펫보석2배 + data.펫보석;
    data.보석 += gems;
    showText(scene(), texts_->보석보상, state::kRewardPoint, "+" + gems.text());
}

void xinbossmonster::drawRebirthGem() {
    const int limit = floorNow >= 1000 ? 40 : floorNow >= 500 ? 30 : floorNow >= 200 ? 20 : 10;
    if (random().between(0, 9999) > limit) return;
    data.환생보석 += 1;
    showText(scene(), texts_->환생석획득, {}, "+1");
}

void xinbossmonster::칼경험치획득() {
    hunting::countDownSword(5);
}

void xinbossmonster::보스티켓획득() {
    if (hunting::dropBossObject(random())) state::showPopup(scene(), texts_->보스오브젝트획득캔버스, 10);
}

}  // namespace bosses
