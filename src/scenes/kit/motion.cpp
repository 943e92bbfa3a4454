/*
 * Turns an age in seconds into changes of a pose. The easing helpers give the share of a movement
 * that is done, and the makers wrap them in closures that edit the pose in place. Scales and
 * alphas are multiplied while offsets and rotations are added to, so motions can be stacked.
 */
#include "scenes/kit/motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit::motion {
namespace {

void grow(Pose& pose, float factor) {
    pose.scale = {pose.scale.x * factor, pose.scale.y * factor};
}

/// Fades out over the last part of a life.
float fading(float lived, float from) {
    // Until `from` the quotient is 1 or more and is cut to 1. With `from` 0.6, a life at 0.8 gives
    // 0.2 / 0.4 = 0.5. `from` must stay below 1.
    return std::min(1.F, (1 - lived) / (1 - from));
}

}  // namespace

float progress(float age, float seconds) {
    return std::clamp(age / seconds, 0.F, 1.F);
}

float settle(float progress) {
    const float left = 1 - progress;
    return 1 - left * left * left;
}

float overshoot(float progress) {
    const float left = 1 - progress;
    // The bracket turns negative once `left` drops below 0.63, which lifts the result above 1; it
    // peaks near 1.1 at progress 0.58 and ends at exactly 1.
    return 1 - left * left * (2.7F * left - 1.7F);
}

float wave(float age, float period) {
    return std::sin(age / period * 2 * std::numbers::pi_v<float>);
}

Motion breathe(float period) {
    return [period](Pose& pose, float age) {
        const float breath = 0.022F * wave(age, period);
        pose.scale = {pose.scale.x * (1 - breath), pose.scale.y * (1 + breath)};
    };
}

Motion bob(float pixels, float period) {
    return [pixels, period](Pose& pose, float age) { pose.offset.y += pixels * wave(age, period); };
}

Motion pulse(float amount, float period) {
    return [amount, period](Pose& pose, float age) { grow(pose, 1 + amount * wave(age, period)); };
}

Motion spin(float secondsPerTurn) {
    return [secondsPerTurn](Pose& pose, float age) { pose.rotation -= 360 * std::fmod(age / secondsPerTurn, 1.F); };
}

Motion easeIn() {
    return [](Pose& pose, float age) {
        const float arrived = settle(progress(age, 0.18F));
        pose.offset.y += 48 * (1 - arrived);
        pose.alpha *= 0.4F + 0.6F * arrived;
    };
}

Motion popIn(float seconds) {
    return [seconds](Pose& pose, float age) { grow(pose, 0.4F + 0.6F * overshoot(progress(age, seconds))); };
}

Motion burst(float seconds) {
    return [seconds](Pose& pose, float age) {
        const float lived = progress(age, seconds);
        // The share of life is used as an age here, so growth ends at 30% of the life, whatever
        // its length.
        grow(pose, 0.45F + 0.55F * settle(progress(lived, 0.3F)));
        pose.alpha *= fading(lived, 0.45F);
    };
}

Motion floatUp(float seconds, float pixels) {
    return [seconds, pixels](Pose& pose, float age) {
        const float lived = progress(age, seconds);
        grow(pose, 1.15F - 0.15F * progress(age, 0.04F));
        pose.offset.y -= pixels * lived;
        pose.alpha *= fading(lived, 0.6F);
    };
}

Motion both(Motion first, Motion second) {
    // The second motion sees the pose the first one left, so one that assigns a field instead of
    // adding to it belongs first.
    return [first = std::move(first), second = std::move(second)](Pose& pose, float age) {
        first(pose, age);
        second(pose, age);
    };
}

}  // namespace kit::motion
