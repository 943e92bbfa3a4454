#pragma once

#include "combat/hero.hpp"

namespace hunting {

/// The controls that show whether auto-hunt runs.
struct AutoHuntControls {
    Object &시작버튼, &중지버튼, &하단판넬, &유물슬라이더;
    ui::Text& 자동속도텍스트글자;
    Object& 텍스트이미지;  ///< holds the speed line

    /// Sets the saved flag and shows the buttons, the speed line and the relic's bar to match.
    void switchTo(bool running) const;
};

/// The panel of a battle: it starts and stops auto-hunt and shows the tier, the level and the way to the next.
class 사냥시작스크립트 final : public Script {
public:
    struct Wiring {
        AutoHuntControls controls;
        ui::Text &레벨텍스트, &경험치텍스트, &현재스테이지;
    };
    explicit 사냥시작스크립트(Wiring wiring) : w_(wiring) {}
    void onStart() override;

    void 사냥텍스트();
    /// Writes the same two lines, whatever the sign of what is left, and again every 0.2 s.
    void 텍스트();
    void 자동사냥시작();
    void 자동사냥중지();

private:
    Wiring w_;
    Handle<combat::주인공> hero_;
};

/// The second auto-hunt controller: it raises the speed to its floor and shows it, but leaves the hero alone.
class 신자동사냥 final : public Script {
public:
    struct Wiring {
        AutoHuntControls controls;
        Object& 보스버튼;
    };
    explicit 신자동사냥(Wiring wiring) : w_(wiring) {}
    void onStart() override;
    void onFrame() override;

    void 자동사냥시작() { switchTo(true); }
    void 자동사냥중지() { switchTo(false); }

private:
    void switchTo(bool running);

    Wiring w_;
    std::optional<float> shownSpeed_;
};

/// Opens and closes the list of the multipliers in force.
class 적용배수버튼 final : public Script {
public:
    explicit 적용배수버튼(Object& panel) : 적용배수판넬(panel) {}
    void onStart() override { 닫기(); }
    void 열기() { 적용배수판넬.show(); }
    void 닫기() { 적용배수판넬.hide(); }

private:
    Object& 적용배수판넬;
};

}  // namespace hunting
