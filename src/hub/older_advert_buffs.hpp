#pragma once

#include "hub/buffs.hpp"

namespace hub {

/// The older advert panel: each buff runs for its set time after the scene opens, and nothing starts it again.
class 광고 final : public Script {
public:
    struct Buff {
        float seconds = 0;
        BuffDisplay display{};

        bool step(float elapsed) { return display.drain(seconds, elapsed); }
    };
    struct Wiring {
        Buff 랜덤골드{}, 보스처치2배{}, 골드획득5배{}, 공격력5배{}, 칼경험치5배{}, 자동사냥속도{};
    };
    explicit 광고(Wiring wiring) : w_(std::move(wiring)) {}

    void onFrame() override {
        const float elapsed = deltaTime();
        w_.랜덤골드.step(elapsed);
        applyAdvertShare(BuffKind::bossKills, w_.보스처치2배.step(elapsed));
        applyAdvertShare(BuffKind::gold, w_.골드획득5배.step(elapsed));
        applyAdvertShare(BuffKind::attack, w_.공격력5배.step(elapsed));
        applyAdvertShare(BuffKind::experience, w_.칼경험치5배.step(elapsed));
        applyAutoHuntAdvert(w_.자동사냥속도.step(elapsed));
    }

private:
    Wiring w_;
};

}  // namespace hub
