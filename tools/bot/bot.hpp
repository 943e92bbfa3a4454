#pragma once

#include <functional>
#include <list>

#include "player/player.hpp"

namespace bot {

using Condition = std::function<bool()>;

struct Milestone {
    std::string name;
    Condition reached;
};

/// A player who can only tap and wait, at a person's pace. It prints each milestone as it is reached, and throws
/// when a control cannot be tapped or the time is up.
class Bot {
public:
    static constexpr double kSecondsATap = 0.25;

    Bot(std::uint64_t seed, double hoursAllowed, std::list<Milestone> milestones);

    void press(std::string_view operation, std::string_view argument = {});
    bool canPress(std::string_view operation) { return player_.canPress(operation); }
    void wait(double seconds);
    void waitUntil(const Condition& done);

    const std::string& sceneName() const { return player_.scene().name(); }
    bool atHub() const { return sceneName() == "main"; }
    /// Leaves the scene by its own way back.
    void goToHub();
    /// Goes to the hub and through one of its doors.
    void enter(std::string_view door);

    /// The game time since the title appeared.
    double seconds() const { return seconds_; }
    /// Prints a line with the game time.
    void report(std::string_view event) const;
    bool reachedEverything() const { return ahead_.empty(); }

private:
    player::Player player_;
    double secondsAllowed_;
    std::list<Milestone> ahead_;
    double seconds_ = 0;
};

}  // namespace bot
