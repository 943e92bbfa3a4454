#pragma once

#include "state/prelude.hpp"

namespace hunting {

/// The older auto-hunt indicator: an interval in seconds, and a play and a pause button.
class 자동이미지나오기숨기기 final : public Script {
public:
    struct Wiring {
        Object &자동이미지, &자동속도텍스트;
        ui::Text& 자동속도텍스트글자;
        Object &자동사냥버튼플레이, &자동사냥버튼멈춤, &하단메뉴판넬;
    };
    explicit 자동이미지나오기숨기기(Wiring wiring) : w_(wiring) {}
    void onFrame() override;

    void 자동이미지나오기() { showRunning(true); }
    void 자동이미지숨기기() { showRunning(false); }

private:
    void showRunning(bool running);

    Wiring w_;
};

}  // namespace hunting
