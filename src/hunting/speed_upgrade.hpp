#pragma once

#include "state/prelude.hpp"

namespace hunting {

/// Sells auto-hunt speed for gems, a tenth at a time.
class 자동사냥비용 final : public Script {
public:
    struct Wiring {
        Template 재료부족;
        ui::Text &레벨, &설명;
        Object &비용버튼, &맥스레벨버튼;
        ui::Text& 비용텍스트;
    };
    explicit 자동사냥비용(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { 맥스유무(); }
    void onFrame() override;

    void 자동사냥비용버튼();
    void 맥스유무();

private:
    Wiring w_;
};

}  // namespace hunting
