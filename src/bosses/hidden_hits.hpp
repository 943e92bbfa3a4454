#pragma once

#include "combat/hit_resolver.hpp"

namespace bosses {

/// The hidden dungeon's hit resolution: its final boss is the hidden monster, and the axe's cap does not hold there.
class 히든hitdamage final : public combat::HitResolver {
public:
    explicit 히든hitdamage(Wiring wiring)
        : HitResolver(std::move(wiring), {.finalBoss = data히든던전.히든몬스터hp,
                                          .woundsUltra = false,
                                          .axeBreaksCap = true,
                                          .plainMeteors = true,
                                          .experienceSound = combat::HitKind::doubleAttack}) {}

    /// Hidden damage does not count here.
    void 히든데미지텍스트() {}
};

}  // namespace bosses
