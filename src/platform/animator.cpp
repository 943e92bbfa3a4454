/*
 * Moves a clip forward in normalised time and restarts it when a trigger is waiting, with
 * callbacks at both ends.
 */
#include "platform/animator.hpp"

#include <utility>

namespace platform {

void Animator::onAnimate() {
    constexpr double kSlack = 1e-5;  // so that a clip of exactly six frames does not take seven
    double step = speed_ > 0 ? static_cast<double>(deltaTime()) * speed_ / clip_.seconds : 0;
    while (playing_ || std::exchange(triggered_, false)) {
        if (!std::exchange(playing_, true)) {
            state_ = clip_.state ? clip_.state() : clip_.trigger;
            progress_ = 0;
            if (clip_.atStart) clip_.atStart();
        }
        progress_ += step;
        if (progress_ < 1 - kSlack) return;
        // The time past the end goes to a waiting clip: if progress reaches 1.02, the next one
        // begins with 0.02.
        step = progress_ > 1 ? progress_ - 1 : 0;
        progress_ = 1;
        if (clip_.atEnd) clip_.atEnd();
        playing_ = false;
    }
}

void Animator::onDisable() {
    playing_ = triggered_ = false;
}

void Animator::setFloat(std::string_view name, float value) {
    if (name == clip_.speedParameter) speed_ = value;
}

}  // namespace platform
