#pragma once

#include "state/prelude.hpp"

namespace side {

/// The mini-game's clock: a day of 23 hours of ten seconds, which raises the two needs.
class 시간타이머 final : public Script {
public:
    struct Wiring {
        ui::Text& 시간timer;   ///< seconds into the day
        ui::Text& 시간timer2;  ///< the hour
    };
    explicit 시간타이머(Wiring wiring) : w_(wiring) {}
    /// Resumes at the start of the saved hour.
    void onStart() override;
    void onFrame() override;

private:
    Wiring w_;
    float 시간time = 0;
};

}  // namespace side
