#pragma once

#include "state/prelude.hpp"

namespace hub {

/// The bottom menu: one of its panels at a time takes the place of the hero.
class 하단판넬나오기숨기기 final : public Script {
public:
    struct Wiring {
        Object &정보판넬, &강화판넬, &장비판넬, &사냥판넬, &능력상승판넬, &펫판넬, &환생판넬, &유물판넬;
        Object& 주인공;
    };
    explicit 하단판넬나오기숨기기(Wiring wiring) : w_(wiring) {}

    /// Hides the hero as well, and ends continuous upgrading.
    void 판넬모두닫기() {
        판넬모두종료();
        w_.주인공.hide();
        DataController.일반데미지자동여부 = 0;
    }
    /// Back to the hero.
    void 판넬모두종료() {
        setActive(
            {w_.정보판넬, w_.강화판넬, w_.장비판넬, w_.사냥판넬, w_.능력상승판넬, w_.펫판넬, w_.환생판넬, w_.유물판넬},
            false);
        w_.주인공.show();
    }

    void 정보판넬나오기() { open(w_.정보판넬); }
    void 강화판넬나오기() { open(w_.강화판넬); }
    void 장비판넬나오기() { open(w_.장비판넬); }
    void 사냥판넬나오기() { open(w_.사냥판넬); }
    void 능력상승판넬나오기() { open(w_.능력상승판넬); }
    void 펫판넬나오기() { open(w_.펫판넬); }
    void 환생판넬나오기() { open(w_.환생판넬); }
    void 유물판넬나오기() { open(w_.유물판넬); }

private:
    void open(Object& panel) {
        판넬모두닫기();
        panel.show();
    }

    Wiring w_;
};

/// The links from one panel to another. Whatever its name says, each operation opens the panel that it names.
class 닫기버튼 final : public Script {
public:
    struct Wiring {
        Object &정보판넬, &강화판넬, &장비판넬, &사냥판넬, &뽑기판넬;
        Object& 주인공;
    };
    explicit 닫기버튼(Wiring wiring) : w_(wiring) {}

    void 정보판넬닫기() { switchTo(w_.정보판넬); }
    void 강화판넬닫기() { switchTo(w_.강화판넬); }
    void 장비판넬닫기() { switchTo(w_.장비판넬); }
    void 사냥판넬닫기() { switchTo(w_.사냥판넬); }
    void 뽑기판넬닫기() { switchTo(w_.뽑기판넬); }

private:
    void switchTo(Object& panel) {
        setActive({w_.주인공, w_.정보판넬, w_.강화판넬, w_.장비판넬, w_.사냥판넬, w_.뽑기판넬}, false);
        panel.show();
    }

    Wiring w_;
};

/// Three pages, and a label that names the open one.
class 나오기숨기기2개 final : public Script {
public:
    struct Wiring {
        Objects 오브젝트;
        ui::Text& 사냥터이름;
    };
    explicit 나오기숨기기2개(Wiring wiring) : w_(std::move(wiring)) {}

    void 모두닫기() { setActive(w_.오브젝트, false); }
    void 오브젝트나오기버튼(int page) {
        모두닫기();
        w_.오브젝트.at(page - 1).get().show();
        w_.사냥터이름.text = fmt::format("{} stage", page);
    }

private:
    Wiring w_;
};

}  // namespace hub
