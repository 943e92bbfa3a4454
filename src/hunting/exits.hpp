#pragma once

#include "state/prelude.hpp"

namespace hunting {

/// The ways out of a battle.
class 사냥터나가기 final : public Script {
public:
    void 사냥터나가기버튼() { loadScene("main"); }
    void 사냥터() { loadScene("사냥터선택"); }
};

/// The way back to the older field.
class 사냥터하단판넬 final : public Script {
public:
    void 돌아가기() { loadScene("1"); }
};

/// Gives a visit sixty seconds, then leaves for the hub.
class Exptimer final : public Script {
public:
    struct Wiring {
        ui::Text& timertext;
        ui::Slider& timerslider;
        Object& closepanel;
    };
    explicit Exptimer(Wiring wiring) : w_(wiring) {}
    void onStart() override;

    void Textopen();
    void Timeropen();
    void Delayopen();

private:
    static constexpr float timermaxvalue = 60;
    static constexpr float kStep = 0.1F;

    Wiring w_;
    float timervalue = timermaxvalue;
};

}  // namespace hunting
