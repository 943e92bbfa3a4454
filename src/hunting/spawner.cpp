/*
 * Keeps the hunting ground supplied with monsters and turns kills into fever. A frame shows the
 * hit points, counts towards the next spawn while 몬스터죽음여부 is 0, and compares the kill count with
 * the threshold; reaching it starts a fever of ten seconds. The counters and flags are shared data
 * that outside code also writes, so onStart resets fever and kill count before the first frame.
 */
#include "hunting/spawner.hpp"

#include "combat/fever.hpp"
#include "hunting/random_backdrop.hpp"

namespace hunting {
namespace {

constexpr Vec3 kSpawnPoint{1.77F, 0.47F, 0};
constexpr float kSpawnDelay = 0.3F;
constexpr float kFeverSeconds = 10;

auto& data = DataController;

}  // namespace

void 몬스터출현::onStart() {
    meteodata_ = find<combat::meteodata>();
    피버적용해제();
    data.몬스터죽음여부 = 0;
    data.스테이지3몬스터이동 = 1;
    spawn();
    w_.몬스터처치슬라이더.maxValue = static_cast<float>(feverThreshold());
    data.몬스터처치횟수 = 0;
    if (meteodata_) meteodata_->fillBar();
    마스터칭호여부();
}

void 몬스터출현::onFrame() {
    showHitPoints();
    stepSpawnTimer();
    if (data.몬스터죽음여부 >= 2) data.스테이지3몬스터이동 = 0;
    stepFever();
    if (meteodata_) meteodata_->메테오나오기();
}

void 몬스터출현::showHitPoints() {
    const bool fixedGround = data.스테이지3몬스터넘버스테이지 != kUltraGround;
    // On the ultra ground without a stage, the text stays as it was.
    if (!fixedGround && data.초극하드스테이지 == 0) return;
    const BigInt left = fixedGround ? data.일반몬스터hp : data.초극하드일반몬스터hp;
    w_.몬스터hp.text = left > 0 ? number::grouped(left) : "";
}

void 몬스터출현::stepSpawnTimer() {
    if (data.몬스터죽음여부 != 0) return;
    data.적생성딜레이 += deltaTime();
    const float reduction = data.피버적생성딜레이 + data.적생성딜레이감소적용 + data.적생성딜레이광고아이템;
    // Reductions of 0.1 and 0.15 leave a wait of 0.05 seconds; from 0.3 in total there is no wait.
    if (data.적생성딜레이 >= kSpawnDelay - reduction) spawn();
}

void 몬스터출현::spawn() {
    if (data.초극하드스테이지 != 0) 초극하드스테이지재조정();
    몬스터등장();
}

void 몬스터출현::몬스터등장() {
    w_.monsters.spawn(scene(), data.스테이지3몬스터넘버스테이지, kSpawnPoint);
}

void 몬스터출현::초극하드스테이지재조정() {
    // 109 becomes 1 and 216 becomes 108; subtracting 1 first keeps multiples of 108 from turning
    // into 0.
    if (data.초극하드스테이지 > kMonsters) data.초극하드스테이지 = (data.초극하드스테이지 - 1) % kMonsters + 1;
    초극하드몬스터등장();
}

void 몬스터출현::초극하드몬스터등장() {
    const int stage = data.초극하드스테이지.get().toInt();
    if (stage >= 1 && stage <= kMonsters) instantiate(w_.monsters.monster(stage), kSpawnPoint);
}

void 몬스터출현::stepFever() {
    w_.몬스터처치슬라이더.setValue(static_cast<float>(data.몬스터처치횟수));
    if (data.몬스터처치횟수 >= feverThreshold()) data.피버적용유무 = 1;
    if (data.피버적용유무 != 1) return;
    피버적용();
    if (피버시간 >= kFeverSeconds) 피버적용해제();
}

void 몬스터출현::피버적용() {
    // Held at 0 while fever lasts, so kills made meanwhile do not count towards the next one.
    data.몬스터처치횟수 = 0;
    피버시간 += deltaTime();
    combat::applyFeverEffects(0.15F);
    w_.피버타임배경.show();
    w_.피버타임적용텍스트오브젝트.show();
    w_.피버타임적용텍스트.text = "피버타임 적용\n골드획득X2\n공격력X2\n몬스터생성딜레이 단축";
}

void 몬스터출현::피버적용해제() {
    피버시간 = 0;
    combat::clearFeverEffects();
    w_.피버타임배경.hide();
    w_.피버타임적용텍스트오브젝트.hide();
}

void 몬스터출현::랜덤맵() {
    w_.배경.at(drawBackdrop(random())).get().show();
}

}  // namespace hunting
