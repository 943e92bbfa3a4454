#pragma once

#include "state/prelude.hpp"

/// The parts of the upgrade screen that only show things.
namespace growth {

/// The tab bar of the three tiers.
class 강화버튼 final : public Script {
public:
    struct Wiring {
        Objects 강화판넬;
        std::array<ui::Image*, 3> 강화판넬이미지;
    };
    explicit 강화버튼(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { 강화(1); }

    void 강화(int tier) {
        전체닫기();
        w_.강화판넬.at(tier - 1).get().show();
        for (int other = 1; ui::Image * tab : w_.강화판넬이미지) tab->color = Color::grey(other++ == tier ? 1 : 0.7F);
    }
    void 전체닫기() { setActive(w_.강화판넬, false); }

private:
    Wiring w_;
};

/// The levels of the three gold upgrades.
class leveldata final : public Script {
public:
    struct Wiring {
        ui::Text &기본leveltext, &치명타leveltext, &더블어택leveltext;
    };
    explicit leveldata(Wiring wiring) : w_(wiring) {}

    void onFrame() override {
        w_.기본leveltext.text = "LEVEL\n" + DataController.일반데미지level.text();
        w_.치명타leveltext.text = "LEVEL\n" + DataController.치명타데미지level.text();
        w_.더블어택leveltext.text = "LEVEL\n" + DataController.더블어택데미지level.text();
    }

private:
    Wiring w_;
};

/// The guide's two pages: the damage formula and the costs.
class 데미지넘버 final : public Script {
public:
    struct Wiring {
        ui::Text& titletext;
        Object &데미지공식ob, &비용안내ob;
        Object& frame;  ///< shows while either page does
    };
    explicit 데미지넘버(Wiring wiring) : w_(wiring) {}

    void 데미지공식() { turnTo(w_.데미지공식ob, "데미지 공식"); }
    void 비용안내() { turnTo(w_.비용안내ob, "비용안내"); }
    void 공통삭제() { setActive({w_.데미지공식ob, w_.비용안내ob, w_.frame}, false); }

private:
    void turnTo(Object& page, const char* title) {
        setActive({w_.데미지공식ob, w_.비용안내ob}, false);
        setActive({page, w_.frame}, true);
        w_.titletext.text = title;
    }

    Wiring w_;
};

}  // namespace growth
