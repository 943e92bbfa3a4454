/*
 * Switches between the hub's dialogs and its information windows. Opening a dialog first closes
 * all five, then shows the chosen one and hides the windows; 모두닫기() goes the other way.
 */
#pragma once

#include "platform/engine.hpp"
#include "state/prelude.hpp"

namespace hub {

/// The hub's five dialogs: one at a time takes the place of the information windows.
class 설정나오기숨기기 final : public Script {
public:
    struct Wiring {
        Object &광고판넬, &설정판넬, &샵판넬, &공지판넬, &거래소판넬, &정보창관련;
        std::string otherGamePage;
    };
    explicit 설정나오기숨기기(Wiring wiring) : w_(std::move(wiring)) {}

    void 광고판넬보기() { open(w_.광고판넬); }
    void 설정판넬보기() { open(w_.설정판넬); }
    void 샵판넬보기() { open(w_.샵판넬); }
    void 공지판넬보기() { open(w_.공지판넬); }
    void 거래소판넬보기() { open(w_.거래소판넬); }
    // Leaves the information windows as they are, since open() uses it between two dialogs. 모두닫기()
    // is the one that brings them back.
    void 판넬모두닫기() {
        platform::setActive({w_.광고판넬, w_.설정판넬, w_.샵판넬, w_.공지판넬, w_.거래소판넬}, false);
    }
    void 모두닫기() {
        판넬모두닫기();
        w_.정보창관련.show();
    }
    void 라벤토링크() { engine().application().openUrl(w_.otherGamePage); }

private:
    void open(Object& panel) {
        판넬모두닫기();
        panel.show();
        w_.정보창관련.hide();
    }

    Wiring w_;
};

}  // namespace hub
