/*
 * Draws every number from one 64-bit state that next() advances, so results depend on the seed and
 * on the order and number of calls.
 */
#include "platform/random.hpp"

namespace platform {

// A counter with a large odd step, scrambled by multiplications and shifts.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::between(int lowest, int highest) {
    // An empty or one-value range consumes no draw.
    if (highest <= lowest) return lowest;
    // Counted in 64 bits because the full int range would overflow an int. For 1 to 6 the count is
    // 6 and the remainder 0 to 5.
    const auto count = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(next() % count));
}

float Random::uniform(float lowest, float highest) {
    constexpr int kSteps = 1 << 24;
    // A float holds every step up to 2^24 exactly, so the fraction runs from 0 to 1 with both ends
    // possible.
    return lowest + (highest - lowest) * (static_cast<float>(between(0, kSteps)) / kSteps);
}

Vec3 Random::spread(Vec3 reach) {
    // Braces evaluate from left to right, which fixes the order of the draws.
    return {uniform(-reach.x, reach.x), uniform(-reach.y, reach.y), uniform(-reach.z, reach.z)};
}

Vec3 Random::insideUnitSphere() {
    // Points in the cube's corners are thrown away, so the number of draws varies, three a try.
    while (true) {
        const Vec3 p = spread({1, 1, 1});
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

}  // namespace platform
