/*
 * Spends potions and keeps their buffs running. A button leads to use, which pays one potion, has
 * the subclass lengthen its own timer and reports success or shortage in a popup. The frame
 * methods then run the timers down and pass on whether a buff is still in force.
 */
#include "hunting/potions.hpp"

#include <algorithm>

#include "state/conventions.hpp"

namespace hunting {
namespace {

using hub::applyPotionShare;
using hub::kBuffKinds;

auto& data = DataController;
// Looked up by kind, so the entries here and in kTimers must stand in the order of BuffKind.
const hub::PerBuff<Saved<BigInt>*> kCounts{{&data.공격력증가물약, &data.골드획득증가물약, &data.칼경험치획득증가물약,
                                            &data.보스처치물약, &data.적생성딜레이감소물약}};
const hub::PerBuff<Saved<float>*> kTimers{{&data.공격력5배시간, &data.골드획득5배시간, &data.칼경험치5배시간,
                                           &data.보스처치2배시간, &data.적생성딜레이감소시간}};

/// A timer that has run out stands below 0, which does not count against the new potion.
float extended(float timer, float seconds) {
    // With 1,200 to add, -0.02 left gives 1,200 and 300 left gives 1,500.
    return std::max(timer, 0.F) + seconds;
}

}  // namespace

Saved<BigInt>& potionsOwned(BuffKind kind) {
    return *kCounts[kind];
}

void PotionPanel::사용후텍스트() {
    for (const BuffKind kind : kBuffKinds) w_.counts[kind]->text = potionsOwned(kind).text() + "개";
}

void PotionPanel::use(BuffKind kind) {
    const bool spent = state::pay(potionsOwned(kind), 1);
    if (spent) extend(kind);
    state::showPopup(scene(), spent ? w_.적용캔버스 : w_.수량부족캔버스);
    사용후텍스트();
}

void 사냥터아이템::onStart() {
    사용후텍스트();
    // Once is enough: while the flag is 1, onFrame does not step the saved timers, so their
    // remaining time is kept.
    if (data.무제한버프 == 1) 무제한버프사용();
}

void 사냥터아이템::onFrame() {
    if (data.무제한버프 == 0) 아이템사용();
}

void 사냥터아이템::아이템사용() {
    for (const BuffKind kind : kBuffKinds)
        applyPotionShare(kind, display(kind).step(*kTimers[kind], deltaTime()), kSpawnSeconds);
}

void 사냥터아이템::무제한버프사용() {
    for (const BuffKind kind : kBuffKinds) {
        display(kind).showWithoutEnd(kUnlimitedBuffs);
        applyPotionShare(kind, true, kSpawnSeconds);
    }
}

void 사냥터아이템::extend(BuffKind kind) {
    *kTimers[kind] = extended(*kTimers[kind], kSeconds);
}

void item::onFrame() {
    사용후텍스트();
    for (const BuffKind kind : kBuffKinds)
        applyPotionShare(kind, display(kind).drain(timers_[kind], deltaTime()), kSpawnSeconds);
}

void item::extend(BuffKind kind) {
    // kSeconds is this class's own 300, not the 1,200 of the battle potions.
    timers_[kind] = extended(timers_[kind], kSeconds);
}

}  // namespace hunting
