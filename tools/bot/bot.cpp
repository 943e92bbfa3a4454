/*
 * Turns taps and waits into game time. Every tap ends in wait, so that is the one place where the
 * clock is held against the limit and where reached milestones are printed and dropped.
 */
#include "bot/bot.hpp"

#include <iostream>

namespace bot {

Bot::Bot(std::uint64_t seed, double hoursAllowed, std::list<Milestone> milestones)
    : player_(seed), secondsAllowed_(hoursAllowed * 3600), ahead_(std::move(milestones)) {}

void Bot::press(std::string_view operation, std::string_view argument) {
    player_.press(operation, argument);
    seconds_ += 2.0 / platform::kFramesPerSecond;  // the tap's frame, and at most the first one of a new scene
    wait(kSecondsATap);
}

void Bot::wait(double seconds) {
    player_.wait(seconds);
    seconds_ += seconds;
    // The limit comes first, so a milestone reached during the wait that overruns it is not
    // printed.
    if (seconds_ > secondsAllowed_) throw std::runtime_error("the time is up");
    ahead_.remove_if([this](const Milestone& milestone) {
        if (!milestone.reached()) return false;
        report(milestone.name);
        return true;
    });
}

void Bot::waitUntil(const Condition& done) {
    while (!done()) wait(kSecondsATap);
}

void Bot::goToHub() {
    if (atHub()) return;
    for (const char* exit : {"사냥터나가기.사냥터나가기버튼", "펫판넬.돌아가기"}) {
        if (canPress(exit)) return press(exit);
    }
    press("씬전환.changescene", "main");
}

void Bot::enter(std::string_view door) {
    goToHub();
    press(fmt::format("메인스크립트.{}", door));
}

void Bot::report(std::string_view event) const {
    // Fractions of a second are cut off, not rounded: 3725.9 prints as 1:02:05.
    const auto whole = static_cast<int>(seconds_);
    std::cout << fmt::format("{:3}:{:02}:{:02}  {}", whole / 3600, whole / 60 % 60, whole % 60, event) << std::endl;
}

}  // namespace bot
