/*
 * Drives a timed fever from saved flags, and pays gold for touches on a dead field monster. A
 * raised trigger applies the effects and restarts the timer; once it has run out, the effects are
 * cleared again on every frame.
 */
#include "combat/older_fever.hpp"

#include "combat/fever.hpp"
#include "state/conventions.hpp"
#include "state/multipliers.hpp"

namespace combat {
namespace {

auto& data = DataController;

}  // namespace

void 피버타임::onStart() {
    data.피버적생성딜레이 = 0;
    data.뮤렌시간 = 0;
}

void 피버타임::onFrame() {
    피버시간 += deltaTime();
    if (data.피버타임체크 == 1) {
        피버적용();
        // Restarting the timer before the expiry test below keeps that test from clearing the
        // fever just applied.
        피버시간 = 0;
        data.몬스터처치횟수 = 0;
        data.피버타임체크 = 0;
    }
    if (피버시간 >= kSeconds) 피버적용해제();
}

void 피버타임::피버적용() {
    applyFeverEffects(0.2F);
    data.피버적용유무 = 1;
}

void 피버타임::피버적용해제() {
    clearFeverEffects();
    data.뮤렌피버타임 = 0;
}

void 피버골드터치::피버골드() {
    if (data.일반몬스터hp > 0) return;
    const BigInt gold = state::boostedGold(data.일반몬스터골드보상);
    data.gold += gold;
    state::showText(scene(), 골드보상캔버스, state::kStrikePoint, "+" + number::grouped(gold) + "원");
}

뮤렌피버타임::뮤렌피버타임() {
    DestroyTime = 3;
    offset = {-1.5F, 1, 0};
    randompo = {3, 3, 0};
}

}  // namespace combat
