#pragma once

#include <cstdint>

#include "platform/geometry.hpp"

namespace platform {

/// Random numbers that are the same for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Both ends are included.
    int between(int lowest, int highest);
    float uniform(float lowest, float highest);
    /// Each axis from -reach to +reach, drawn in the order x, y, z.
    Vec3 spread(Vec3 reach);
    Vec3 insideUnitSphere();

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace platform
