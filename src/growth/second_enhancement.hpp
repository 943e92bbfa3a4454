#pragma once

#include "growth/tier_panel.hpp"

namespace growth {

/// The second enhancement: opened once with gems, then raised by taps or continuously up to the cap.
class 강화2차script final : public Script {
public:
    explicit 강화2차script(TierPanel panel) : w_(std::move(panel)) {}
    void onStart() override { 연속강화중지(); }
    void onFrame() override;

    void 강화버튼();
    void 연속강화2차() { run(true); }
    void 연속강화중지() { run(false); }
    void 강화2차구매();
    /// Locks the tier again.
    void 강화2차숨기기() { DataController.강화2차 = 1; }

private:
    void run(bool running);

    TierPanel w_;
    bool 연속강화여부 = false;
};

/// The button that takes a step of the second enhancement in every frame in which it is held.
class 연속강화 final : public Script {
public:
    explicit 연속강화(Template shortage) : 강화재료부족(std::move(shortage)) {}
    void onFrame() override;

    void OnPointerDown() { check = true; }
    void OnPointerUp() { check = false; }

private:
    Template 강화재료부족;
    bool check = false;
};

}  // namespace growth
