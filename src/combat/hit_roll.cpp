/*
 * Turns two random draws and the saved stats into a hero hit of one kind with its damage. rollHit
 * takes the kind from rollHitKind, then picks the stat that goes with it. Sounds go through saved
 * flags: queueHitSound raises one, and soundRequest maps each kind to its flag.
 */
#include "combat/hit_roll.hpp"

#include "state/multipliers.hpp"

namespace combat {
namespace {

constexpr std::int64_t kHardestAxeHit = 9'000'000'000'000'000'000;

}  // namespace

HitKind rollHitKind(platform::Random& random) {
    const auto first = static_cast<float>(random.between(0, 99));
    const auto second = static_cast<float>(random.between(0, 99));
    // A draw equal to the chance still succeeds: with 치명타 at 30, a draw of 30 goes on to the
    // second test and 31 is a normal hit.
    if (DataController.치명타 < first) return HitKind::normal;
    return DataController.더블어택확률 < second ? HitKind::critical : HitKind::doubleAttack;
}

Hit rollHit(platform::Random& random) {
    const HitKind kind = rollHitKind(random);
    if (kind == HitKind::normal) return {kind, false, state::boostedDamage(DataController.데미지long최종)};
    if (kind == HitKind::critical) return {kind, false, state::boostedDamage(DataController.치명타데미지long최종)};
    if (DataController.도끼 < 1) return {kind, false, state::boostedDamage(DataController.더블어택데미지long최종)};
    const BigInt amount = state::boostedDamage(DataController.더블어택데미지long최종 + DataController.신칼데미지);
    // Only a capped hit carries the full amount as well; in the other hits uncapped keeps its
    // default.
    if (amount > kHardestAxeHit) return {kind, true, kHardestAxeHit, amount};
    return {kind, true, amount < 0 ? kHardestAxeHit : amount};
}

void queueHitSound(HitKind kind) {
    if (DataController.사운드여부 == 1) soundRequest(kind) = 1;
}

Saved<int>& soundRequest(HitKind kind) {
    if (kind == HitKind::normal) return DataController.기본어택사운드;
    return kind == HitKind::critical ? DataController.치명타사운드 : DataController.더블어택사운드;
}

}  // namespace combat
