#pragma once

#include "state/prelude.hpp"

namespace growth {

inline constexpr int kRebirths = 11;

/// What one rebirth takes and gives, besides raising the damage multiplier.
struct Rebirth {
    bool resetsDamage = false;   ///< the gold upgrades and the second enhancement
    bool resetsChances = false;  ///< both chances and the older hunt interval
    std::optional<float> 치명타{}, 더블어택확률{}, 자동사냥속도{};
    bool startsAxes = false;
};

/// Rebirth 1 to 11.
const Rebirth& rebirth(int number);
/// The saved count, held between 0 and 11.
int rebirthsDone();

/// The rebirth screen: it offers the next of the eleven rebirths for as many rebirth gems as its number.
class 환생 final : public Script {
public:
    struct Wiring {
        ui::Text &환생보석필요갯수, &환생여부텍스트;
        Object& 판넬;
        Template 재료부족;
        Objects 버튼;  ///< of rebirth n at n - 1
        Object &버튼max, &버튼아니오;
    };
    explicit 환생(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override;

    void 판넬열기() { w_.판넬.show(); }
    void 판넬닫기() { loadScene("main"); }
    void 환생하기(int number);

private:
    Wiring w_;
};

}  // namespace growth
