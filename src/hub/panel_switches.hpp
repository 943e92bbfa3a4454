#pragma once

#include "state/prelude.hpp"

namespace hub {

/// Shows one object and hides another, which may be the same.
class 나오기숨기기 final : public Script {
public:
    나오기숨기기(Object& shown, Object& hidden) : 나오기(shown), 숨기기(hidden) {}
    void 나오기버튼() { 나오기.show(); }
    void 숨기기버튼() { 숨기기.hide(); }

private:
    Object &나오기, &숨기기;
};

/// A panel that takes the place of other objects while it is open.
class PanelSwap : public Script {
public:
    PanelSwap(Objects panel, Objects replaced) : panel_(std::move(panel)), replaced_(std::move(replaced)) {}

protected:
    void open(bool opened) {
        setActive(panel_, opened);
        setActive(replaced_, !opened);
    }

private:
    Objects panel_, replaced_;
};

/// The notice, in place of the information windows.
class 공지사항 final : public PanelSwap {
public:
    공지사항(Object& 공지판넬, Object& 정보창관련) : PanelSwap({공지판넬}, {정보창관련}) {}
    void 공지나오기() { open(true); }
    void 공지숨기기() { open(false); }
};

/// A panel in place of the boss button.
class 나오기숨기기1 final : public PanelSwap {
public:
    나오기숨기기1(Object& 오브젝트1, Object& 보스버튼) : PanelSwap({오브젝트1}, {보스버튼}) {}
    void 나오기버튼() { open(true); }
    void 숨기기버튼() { open(false); }
};

/// The item window with its close button, in place of its open button.
class 아이템닫기열기 final : public PanelSwap {
public:
    아이템닫기열기(Object& 아이템창, Object& 닫기버튼, Object& 열기버튼)
        : PanelSwap({아이템창, 닫기버튼}, {열기버튼}) {}
    void 아이템열기() { open(true); }
    void 아이템닫기() { open(false); }
};

/// The cost guide.
class 비용안내 final : public PanelSwap {
public:
    explicit 비용안내(Object& 비용판넬) : PanelSwap({비용판넬}, {}) {}
    void 비용판넬나오기() { open(true); }
    void 비용판넬닫기() { open(false); }
};

/// The exchange's two tabs: single and continuous trades.
class 메뉴나오기숨기기 final : public Script {
public:
    struct Wiring {
        Object &일회판넬, &연속판넬;
        ui::Image &일회이미지, &연속이미지;
    };
    explicit 메뉴나오기숨기기(Wiring wiring) : w_(wiring) {}
    void onStart() override { 일회버튼(); }
    void 일회버튼() { choose(true); }
    void 연속버튼() { choose(false); }

private:
    void choose(bool single) {
        w_.일회판넬.setActive(single);
        w_.연속판넬.setActive(!single);
        w_.일회이미지.color = Color::grey(single ? 1 : 0.7F);
        w_.연속이미지.color = Color::grey(single ? 0.7F : 1);
    }

    Wiring w_;
};

}  // namespace hub
