#pragma once

#include "hunting/grounds.hpp"

namespace hunting {

/// A hit-point bar that refills for a number of kills, and a preview of the chosen ground's monster.
class sliderhptext final : public Script {
public:
    struct Wiring {
        ui::Slider& HPbar;
        ui::Text& textmesh;
        MonsterTemplates monsters;
    };
    explicit sliderhptext(Wiring wiring) : w_(std::move(wiring)) {}
    void onFrame() override { stage1update(); }

    void stage1update();
    void 몬스터1();

private:
    Wiring w_;
};

/// Shows the stage monsters by group.
class 몬스터나오기숨기기 final : public Script {
public:
    struct Wiring {
        Objects 몬스터;
        ui::Text& 사냥터이름;
    };
    explicit 몬스터나오기숨기기(Wiring wiring) : w_(std::move(wiring)) {}

    void 몬스터1나오기버튼();
    void 몬스터2나오기버튼();

private:
    Object& monster(int stage) const { return w_.몬스터.at(stage - 1); }

    Wiring w_;
};

}  // namespace hunting
