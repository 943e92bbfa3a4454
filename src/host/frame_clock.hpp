#pragma once

#include <chrono>

#include "platform/engine.hpp"

namespace host {

/// Says how many fixed frames real time calls for.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kFrame = Clock::duration(std::chrono::seconds(1)) / platform::kFramesPerSecond;

    explicit FrameClock(Clock::time_point now) : next_(now) {}

    /// A gap of over a second, as from a suspended machine, is dropped rather than replayed.
    int framesDue(Clock::time_point now) {
        if (now - next_ > std::chrono::seconds(1)) next_ = now;
        const auto due = now < next_ ? 0 : (now - next_) / kFrame + 1;
        next_ += due * kFrame;
        return static_cast<int>(due);
    }
    Clock::time_point nextFrame() const { return next_; }

private:
    Clock::time_point next_;
};

}  // namespace host
