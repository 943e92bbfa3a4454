#pragma once

#include "hub/grants.hpp"

namespace hub {

Grants starterGift();
Grants boxedGift();

/// The starter gift, which is paid once in a saved game.
class 선물보상1 final : public Script {
public:
    struct Wiring {
        Object &보상버튼, &주인공관련, &보상판넬;
    };
    explicit 선물보상1(Wiring wiring) : w_(wiring) {}
    void onStart() override;

    void 보상판넬열기() { open(true); }
    void 보상판넬닫기() { open(false); }
    void 선물보상();

private:
    void open(bool opened);

    Wiring w_;
};

/// The gift box, whose button goes with the last gift.
class 선물함 final : public Script {
public:
    struct Wiring {
        Object &판넬, &버튼;
    };
    explicit 선물함(Wiring wiring) : w_(wiring) {}
    void onFrame() override;

    void 열기() { w_.판넬.show(); }
    void 닫기() { w_.판넬.hide(); }
    void 선물받기();

private:
    Wiring w_;
};

}  // namespace hub
