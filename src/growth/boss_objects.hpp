#pragma once

#include "platform/audio.hpp"
#include "state/conventions.hpp"

namespace growth {

/// What using a boss object adds: the kinds go round the three stats, 10 more each round.
struct BossObjectGain {
    enum Stat { damage, doubleDamage, criticalDamage };
    Stat stat;
    int amount;

    static constexpr BossObjectGain of(int kind) {
        return {static_cast<Stat>((kind - 1) % 3), 10 * ((kind - 1) / 3 + 1)};
    }
};

/// Spends boss objects on the damage stats.
class 오브젝트사용 final : public Script {
public:
    struct Wiring {
        platform::AudioSource& 사용하기;
        Template 사용후캔버스텍스트;
    };
    explicit 오브젝트사용(Wiring wiring) : w_(std::move(wiring)) {}

    void 사용브젝트(int kind) {
        if (!state::pay(DataController.보스오브젝트[kind], 1)) return;
        const auto [stat, amount] = BossObjectGain::of(kind);
        if (stat == BossObjectGain::damage) DataController.데미지 += amount;
        if (stat == BossObjectGain::doubleDamage) DataController.더블어택데미지 += amount;
        if (stat == BossObjectGain::criticalDamage) DataController.치명타데미지 += amount;
        w_.사용하기.play();
        state::showPopup(scene(), w_.사용후캔버스텍스트);
    }

private:
    Wiring w_;
};

}  // namespace growth
