/*
 * Keeps delayed calls in an unsorted list, each with a due time and a serial that settles ties,
 * and searches the list anew after each call it runs.
 */
#include "platform/timers.hpp"

#include <tuple>

namespace platform {
namespace {

// 0.1 as a float is a little more than six frames; without slack it would take seven.
constexpr double kSlack = 1e-4;

}  // namespace

void Timers::add(Call call, float delay) {
    pending_.push_back({std::move(call), now_ + delay, nextSerial_++});
}

void Timers::cancel(const Tracked& owner, Method name) {
    std::erase_if(pending_, [&](const Pending& p) { return p.call.name == name && p.call.owner.get() == &owner; });
}

void Timers::runDue() {
    const std::uint64_t firstNew = nextSerial_;
    while (true) {
        Pending* next = nullptr;
        for (Pending& p : pending_) {
            if (p.due > now_ + kSlack || p.serial >= firstNew) continue;
            if (!next || std::tie(p.due, p.serial) < std::tie(next->due, next->serial)) next = &p;
        }
        if (!next) return;

        // Taken out before it runs, since the call may add or cancel and so change the list.
        std::swap(*next, pending_.back());
        const Pending taken = std::move(pending_.back());
        pending_.pop_back();
        if (!taken.call.owner) continue;
        // Queued before the call, so that the call can cancel its own repeat. Lateness does not
        // add up: due at 1.0 and run at 1.03, every 0.5 gives 1.5.
        if (taken.call.every > 0) pending_.push_back({taken.call, taken.due + taken.call.every, nextSerial_++});
        taken.call.call();
    }
}

}  // namespace platform
