/*
 * Turns the seconds of the day into an hour, saves it, and raises the eye-drop and exercise needs
 * as their hours are crossed. Comparing the hour before and after the step raises a need once,
 * even if a long frame skips the exact hour.
 */
#include "side/clock.hpp"

#include <algorithm>

#include "side/care.hpp"

namespace side {
namespace {

constexpr float kHourSeconds = 10;
constexpr int kEyeDropHour = 13;
constexpr int kExerciseHour = 16;
constexpr int kMidnight = 24;  // lasts only the frame that ends the day

auto& data = DataController;

// Hours count from 1: 120 seconds give hour 13, and 230 give 24, which ends the day.
int hourAt(float seconds) {
    return number::truncated(seconds / kHourSeconds) + 1;
}

}  // namespace

void 시간타이머::onStart() {
    const int hour = data.날짜시간.get().toInt();
    if (hour >= 1 && hour <= kMidnight) 시간time = kHourSeconds * static_cast<float>(std::min(hour, kMidnight - 1) - 1);
}

void 시간타이머::onFrame() {
    const int before = hourAt(시간time);
    시간time += deltaTime();
    const int hour = std::min(hourAt(시간time), kMidnight);
    data.날짜시간 = hour;
    w_.시간timer.text = fmt::format("{:.1f}", 시간time);
    w_.시간timer2.text = fmt::format("{}시", hour);

    if (before < kEyeDropHour && hour >= kEyeDropHour) data.안약 = kNeedRaised;
    if (before < kExerciseHour && hour >= kExerciseHour) data.운동 = kNeedRaised;
    if (hour == kMidnight) {
        시간time = 0;
        data.날짜 += 1;
    }
}

}  // namespace side
