/*
 * Runs one monster from its arrival to its payout. Its hit points live in DataController, so
 * onStart fills them from the stored copy, contacts go to the hit resolver, and onFrame watches
 * for them to reach 0. An ultra stage, an event ground and a fixed ground each have their own
 * kill, and all three go through die() to free the field. 몬스터죽음여부 counts the monsters present and
 * keeps the field to one.
 */
#include "hunting/monster.hpp"

#include "combat/final_damage.hpp"
#include "combat/hit_resolver.hpp"
#include "combat/pools.hpp"
#include "growth/experience_track.hpp"
#include "hub/doors.hpp"
#include "hunting/hunting_panel.hpp"
#include "hunting/older_drops.hpp"
#include "state/conventions.hpp"
#include "state/multipliers.hpp"

namespace hunting {
namespace {

using state::kRewardPoint;
using state::showText;

constexpr int kUltraGems = 10;

auto& data = DataController;
Saved<int>& groundId = DataController.스테이지3몬스터넘버스테이지;

}  // namespace

void countTowardFever() {
    if (data.피버적용유무 == 0) data.몬스터처치횟수 += 1;
}

void advanceExperience(const Scene& scene) {
    if (auto* panel = scene.find<사냥시작스크립트>()) panel->사냥텍스트();
    if (auto* track = scene.find<growth::xin칼script>()) track->경험치최종();
}

void 일반몬스터hp스테이지3::onStart() {
    if (groundId == kEventGround) data.일반몬스터hp = kEventMonsterHitPoints;
    if (groundId < kEventGround) {
        // The last fight used up the live values, so a new monster takes them from the stored
        // ones.
        data.일반몬스터hp = data.일반몬스터hp저장;
        data.일반몬스터골드보상 = data.일반몬스터골드보상저장;
    }
    if (data.초극하드스테이지 != 0) {
        data.초극하드일반몬스터hp = data.초극하드일반몬스터hp저장;
        data.초극하드골드보상 = data.초극하드골드보상저장;
    }
    // onFrame destroys a monster that finds 0 here, so the flag left by clearField must be raised
    // on arrival.
    data.스테이지3몬스터이동 = 1;
    if (data.몬스터죽음여부 >= 1) return object().destroy();  // the field is taken
    data.몬스터죽음여부 += 1;
}

void 일반몬스터hp스테이지3::onContact(Object& other) {
    auto* resolver = find<combat::hitdamage>();
    if (!resolver) return;
    if (other.tag == state::tag::hit) {
        combat::showHitEffect(object());
        resolver->히트데미지();
        if (data히든던전.히든데미지 > 0) resolver->히든데미지텍스트();
    } else if (other.tag == state::tag::meteor) {
        resolver->메테오데미지띄우기();
    }
}

void 일반몬스터hp스테이지3::onFrame() {
    if (object().doomed()) return;  // it found the field taken, so the kill is the other's
    // Set by clearField, which has already reset the count; die() would take one off it again.
    if (data.스테이지3몬스터이동 == 0) object().destroy();
    // Ultra monsters have hit points of their own, so they are judged first, and ultraKill
    // refreshes the experience itself.
    if (data.초극하드스테이지 != 0 && data.초극하드일반몬스터hp <= 0) return ultraKill();
    if (groundId == kUltraGround || groundId > kEventGround || data.일반몬스터hp > 0) return;
    groundId == kEventGround ? eventKill() : normalKill();
    advanceExperience(scene());
    if (auto* damage = find<combat::damageall>()) damage->데미지확인();
}

void 일반몬스터hp스테이지3::die() {
    // Gives back the place that onStart took, so that the next monster may stay.
    data.몬스터죽음여부 -= 1;
    data.적생성딜레이 = 0;
    combat::showDeathEffect(object());
    object().destroy();
}

void 일반몬스터hp스테이지3::normalKill() {
    data.경험치던전시간 -= 1;
    die();
    payGold(data.일반몬스터골드보상, number::grouped);
    const int gemRoll = random().between(0, 99);
    if (const Tier* tier = tierOf(groundId)) {
        data.몬스터경험치 += state::boostedExperience(tier->reward);
        // The upper tiers pay gems at every kill. A normal ground pays when the roll is no higher
        // than its ID: ground 30 on a roll of 30 or less, and ground 99 or above every time.
        if (!tier->isNormal() || gemRoll <= groundId) payGems(tier->reward);
    }
    if (random().between(0, 99) <= 1) {
        // The pet's bonus comes on top of one ticket: a bonus of 2 pays 3.
        const BigInt tickets = BigInt(data.펫보스티켓) + 1;
        data.보스티켓 += tickets;
        showText(scene(), texts_->보스티켓보상, kRewardPoint, fmt::format("+{}장", tickets));
    }
    countTowardFever();
}

void 일반몬스터hp스테이지3::eventKill() {
    die();
    countTowardFever();
    // Ends the event by choosing again the ground that eventexp remembered; the kill pays no gold,
    // gems or experience.
    groundId = data.스테이지기억;
    hub::restartExperienceCooldown();
}

void 일반몬스터hp스테이지3::ultraKill() {
    data.경험치던전시간 -= 1;
    die();
    advanceExperience(scene());  // this kill's own experience counts at the next one
    payGold(data.초극하드골드보상, number::n0);
    payGems(kUltraGems);
    if (random().between(0, 9999) <= 1) data.환생보석 += 1;
    if (random().between(0, 99) <= 1) {
        data.의상조각 += 1;
        showText(scene(), texts_->의상조각보상, kRewardPoint, "+1");
    }
    data.몬스터경험치 += state::boostedExperience(1);
}

void 일반몬스터hp스테이지3::payGold(const BigInt& base, std::string (*digits)(const BigInt&)) {
    // The boost is worked out afresh from the base at each kill, so it does not build up in the
    // saved reward.
    const BigInt gold = state::boostedGold(base);
    data.gold += gold;
    showText(scene(), texts_->골드보상캔버스, {1.5, 1, 0}, "+" + digits(gold) + "원");
}

void 일반몬스터hp스테이지3::payGems(int base) {
    const BigInt gems = state::boostedGems(base);
    data.보석 += gems;
    showText(scene(), texts_->보석보상, kRewardPoint, "+" + gems.text());
}

void 일반몬스터hp스테이지3::칼경험치획득() {
    countDownSword();
}

void 일반몬스터hp스테이지3::보스티켓획득() {
    if (dropBossObject(random())) state::showPopup(scene(), texts_->보스오브젝트획득캔버스, 10);
}

}  // namespace hunting
