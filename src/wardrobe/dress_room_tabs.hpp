#pragma once

#include "state/prelude.hpp"

namespace wardrobe {

/// The dress room's tab bar. It opens on the Santa panel.
class 코스튬메뉴스크립트 final : public Script {
public:
    struct Wiring {
        Object &모자판넬, &장갑판넬, &꼬리판넬, &산타판넬;
    };
    explicit 코스튬메뉴스크립트(Wiring wiring) : w_(wiring) {}
    void onStart() override { 산타버튼(); }

    void 모자버튼() { open(w_.모자판넬); }
    void 장갑버튼() { open(w_.장갑판넬); }
    void 꼬리버튼() { open(w_.꼬리판넬); }
    void 산타버튼() { open(w_.산타판넬); }
    void 전체닫기() { setActive({w_.모자판넬, w_.장갑판넬, w_.꼬리판넬, w_.산타판넬}, false); }

private:
    void open(Object& panel) {
        전체닫기();
        panel.show();
    }

    Wiring w_;
};

}  // namespace wardrobe
