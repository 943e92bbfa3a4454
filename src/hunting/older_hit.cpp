/*
 * Resolves the hero's hits on monsters that keep their own hit points. A contact with an object
 * carrying the hit tag leads to strike, which rolls the kind, plays its sound, works out the
 * amount and shows it; onContact then takes that amount off and refreshes the hit point text.
 */
#include "hunting/older_hit.hpp"

#include "combat/pools.hpp"
#include "state/conventions.hpp"

namespace hunting {
namespace {

using combat::HitKind;

/// Dealt in place of a damage of 0 or less.
constexpr int kFallbackDamage = 999'999'999;

auto& data = DataController;

/// Two draws; unlike on the hunting grounds, a double attack is a hit that was not critical.
HitKind rollKind(platform::Random& random) {
    const auto first = static_cast<float>(random.between(0, 99));
    const auto second = static_cast<float>(random.between(0, 99));
    // Equality counts, so a stat of 20 wins on 21 of the 100 rolls, 0 to 20. A critical goes first
    // when both would succeed.
    if (data.치명타 >= first) return HitKind::critical;
    return data.더블어택확률 >= second ? HitKind::doubleAttack : HitKind::normal;
}

}  // namespace

BigInt olderDamage(HitKind kind) {
    BigInt damage = data.데미지;
    if (kind == HitKind::critical) damage = (damage + data.치명타데미지) * 5;
    // With 100 base and 50 extra, a critical makes 750 and a double attack 300, before the buffs.
    if (kind == HitKind::doubleAttack) damage = (damage + data.더블어택데미지) * 2;
    damage = damage * data.칼데미지 * data.공격력5배 * data.펫공격력증가 * data.공격력5배아이템;
    // A single factor of 0 makes the product 0, and the fallback is dealt instead.
    return damage > 0 ? damage : kFallbackDamage;
}

BigInt OlderHit::strike(const Object& target, platform::Random& random) const {
    combat::showHitEffect(target);
    const HitKind kind = rollKind(random);
    if (kind == HitKind::critical) 치명타어택사운드.play();
    if (kind == HitKind::doubleAttack) 더블어택사운드.play();
    const Template& text = kind == HitKind::normal     ? 데미지텍스트
                           : kind == HitKind::critical ? 크리티컬데미지
                                                       : 더블어택데미지;
    BigInt damage = olderDamage(kind);
    state::showText(target.scene(), text, target.worldPosition(), damage.text());
    return damage;
}

void OlderFoe::onContact(Object& other) {
    if (other.tag != state::tag::hit) return;
    body_.enemyhp -= body_.hit.strike(object(), random());
    showHitPoints();
}

}  // namespace hunting
