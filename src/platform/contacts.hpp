#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/handle.hpp"

namespace platform {

class Object;

/// The trigger volumes of a scene. Both sides of a pair hear once when it begins to overlap.
class Contacts {
public:
    void add(Object& object, Rect volume);
    void detect();

private:
    struct Trigger {
        Handle<Object> object;
        Rect volume;
        std::uint64_t serial;
    };
    struct Placed {
        Object* object;
        Rect volume;
        std::uint64_t serial;
    };
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    std::vector<Trigger> triggers_;
    std::vector<Placed> placed_;
    std::vector<Pair> touching_, touchedBefore_;  // ascending
    std::uint64_t nextSerial_ = 0;
};

}  // namespace platform
