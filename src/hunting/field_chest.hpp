#pragma once

#include "state/prelude.hpp"

namespace hunting {

inline bool sunBarrageRuns() {
    return DataController.해시간 == 0;
}

/// Runs the saved clock that brings the field chest for ten seconds in every 210, and the time of the sun.
class 보물상자스크립트 final : public Script {
public:
    struct Wiring {
        Object &보물상자이미지, &해이펙트;
        ui::Slider& 해시간슬라이더;
        Object& 해시간슬라이더ob;
        ui::Text& 해시간슬라이더Text;
        Template bullet1;
    };
    explicit 보물상자스크립트(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override;

private:
    /// Fires bullets from its own place until the sun's time, which now runs twice as fast, is up.
    void stepBarrage();

    Wiring w_;
};

/// The field chest: a tap on it opens a panel.
class 보물상자 final : public Script {
public:
    struct Wiring {
        Object &보물상자이미지, &지원군판넬;
    };
    explicit 보물상자(Wiring wiring) : w_(wiring) {}
    void open();

private:
    Wiring w_;
};

}  // namespace hunting
