#pragma once

#include "state/prelude.hpp"

namespace hunting {

/// Low-power mode: switches off all that the fight can do without.
class 사냥최적화 final : public Script {
public:
    struct Wiring {
        Objects fight;    ///< on in either mode
        Objects resting;  ///< must hold nothing that the fight looks up
        Object &일반배경소리, &최적화버튼on, &최적화버튼off;
    };
    explicit 사냥최적화(Wiring wiring) : w_(std::move(wiring)) {}

    void 최적화켜기() {
        switchTo(true);
        w_.일반배경소리.hide();
    }
    /// The music stays off until it is asked for.
    void 최적화끄기() { switchTo(false); }
    void 소리켜기() { w_.일반배경소리.show(); }

private:
    void switchTo(bool lowPower) {
        setActive(w_.fight, true);
        setActive(w_.resting, !lowPower);
        w_.최적화버튼on.setActive(!lowPower);
        w_.최적화버튼off.setActive(lowPower);
    }

    Wiring w_;
};

}  // namespace hunting
