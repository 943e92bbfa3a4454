/*
 * Runs a hunt with one monster at a time, steered by two flags in the shared data: one says that
 * the hunt is on, the other asks for a monster. The zone answers a request after a delay and
 * withdraws it. The monster writes its hit points and gold into the shared data as it starts, pays
 * when the hit points run out and raises the request again. Ending the hunt clears the first flag,
 * on which the monster removes itself.
 */
#include "hunting/one_kill_zone.hpp"

#include "combat/hit_roll.hpp"
#include "combat/pools.hpp"
#include "hunting/grounds.hpp"
#include "hunting/monster.hpp"
#include "hunting/random_backdrop.hpp"
#include "state/conventions.hpp"

namespace hunting {
namespace {

using combat::HitKind;
using state::kStrikePoint;

constexpr Vec3 kSpawnPoint{1.77F, 0.47F, 0};
constexpr float kSpawnDelay = 0.3F;

auto& data = DataController;

}  // namespace

BigInt oneKillHitPoints() {
    // With a double attack of 500 this is 999: the first leaves 499, the second kills.
    return data.더블어택데미지long최종 * 2 - 1;
}

BigInt oneKillGold() {
    // Rounds up: an attack of 7 gives 4.
    return (data.데미지 + 1) / 2;
}

BigInt oneKillPay(const BigInt& gold) {
    return gold * data.골드획득5배 * data.골드획득5배아이템 * data.피버골드획득;
}

BigInt oneKillExperience() {
    // The factors add up rather than multiply: 1 and 1 give 1, 5 and 1 give 5, 5 and 5 give 9.
    return BigInt(data.칼경험치5배아이템) + data.칼경험치5배 - 1;
}

void 원킬존사냥터::onStart() {
    data.원킬존진입여부 = data.원킬존몬스터생성 = 0;
}

void 원킬존사냥터::onFrame() {
    const bool requested = data.원킬존진입여부 == 1 && data.원킬존몬스터생성 == 1;
    // Falls back to 0 whenever either flag is down, so the next request waits the full delay.
    waited_ = requested ? waited_ + deltaTime() : 0;
    if (waited_ < kSpawnDelay) return;
    waited_ = 0;
    data.원킬존몬스터생성 = 0;
    instantiate(w_.원킬몬스터, kSpawnPoint);
}

void 원킬존사냥터::showInside(bool inside) {
    setActive({w_.설명텍스트오브젝트, w_.원킬존나가기버튼}, inside);
    w_.원킬존입장버튼.setActive(!inside);
}

void 원킬존사냥터::사냥터1() {
    공통적용();
    랜덤맵();
    data.원킬존진입여부 = data.원킬존몬스터생성 = 1;
}

void 원킬존사냥터::원킬사냥종료() {
    data.원킬존진입여부 = 0;
    w_.사냥터판넬.show();
}

void 원킬존사냥터::사냥터판넬버튼() {
    w_.사냥터판넬.hide();
    w_.주인공.show();
}

void 원킬존사냥터::공통적용() {
    clearField();
    w_.hpbar.show();
}

void 원킬존사냥터::랜덤맵() {
    맵전체사냥터판넬();
    w_.배경.at(drawBackdrop(random())).get().show();
}

void onekillmonster::onStart() {
    data.일반몬스터hp = oneKillHitPoints();
    data.일반몬스터골드보상 = oneKillGold();
}

void onekillmonster::onContact(Object& other) {
    if (other.tag != state::tag::hit) return;
    combat::showHitEffect(object());
    const HitKind kind = combat::rollHitKind(random());
    if (kind == HitKind::normal) take(data.데미지long최종, texts_->데미지텍스트);
    if (kind == HitKind::critical) take(data.치명타데미지long최종, texts_->크리티컬데미지);
    if (kind == HitKind::doubleAttack) take(data.더블어택데미지long최종, texts_->더블어택데미지);
    combat::soundRequest(kind) = 1;
}

void onekillmonster::take(const BigInt& damage, const Template& text) {
    data.일반몬스터hp -= damage;
    state::showText(scene(), text, kStrikePoint, number::grouped(damage));
}

void onekillmonster::onFrame() {
    if (data.원킬존진입여부 == 0) object().destroy();
    if (data.일반몬스터hp > 0) return;
    // Buffs count as they stand at the kill, not as they stood when the monster appeared.
    const BigInt gold = oneKillPay(data.일반몬스터골드보상);
    data.gold += gold;
    state::showText(scene(), texts_->골드보상캔버스, kStrikePoint, fmt::format("+{}원", gold));
    state::showPopup(scene(), texts_->죽음이미지);
    object().destroy();
    data.적생성딜레이 = 0;
    data.원킬존몬스터생성 = 1;
    countTowardFever();
    data.몬스터경험치 += oneKillExperience();
}

}  // namespace hunting
