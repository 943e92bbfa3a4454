#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/handle.hpp"

namespace platform {

class Script;

/// The delayed calls of a scene, on a clock that follows the time scale.
class Timers {
public:
    using Method = void (Script::*)();

    struct Call {
        Handle<Tracked> owner;  ///< the call ends with it
        std::function<void()> call;
        Method name = nullptr;  ///< by which it can be cancelled
        float every = 0;        ///< above 0, it repeats
    };

    void add(Call call, float delay);
    void cancel(const Tracked& owner, Method name);

    void advance(float seconds) { now_ += seconds; }
    /// Runs what is due, earliest first. What these calls add waits for the next frame at least.
    void runDue();

    std::size_t size() const { return pending_.size(); }

private:
    struct Pending {
        Call call;
        double due;
        std::uint64_t serial;
    };

    std::vector<Pending> pending_;
    double now_ = 0;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace platform
