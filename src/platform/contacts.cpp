/*
 * Finds trigger volumes that overlap and tells both objects when the overlap begins. Each pass
 * drops triggers whose object is gone, places the rest in the world, and compares the overlapping
 * pairs with those of the pass before.
 */
#include "platform/contacts.hpp"

#include <algorithm>

#include "platform/script.hpp"

namespace platform {
namespace {

bool listens(const Object& object) {
    return object.shown() && !object.doomed() &&
           std::ranges::all_of(object.scripts(), [](const auto& script) { return script->started(); });
}

void tell(Object& object, Object& other) {
    // The count is taken first, so a script added during a contact does not hear of it.
    for (std::size_t i = 0, count = object.scripts().size(); i < count; ++i) object.scripts()[i]->onContact(other);
}

}  // namespace

void Contacts::add(Object& object, Rect volume) {
    triggers_.push_back({object, volume, nextSerial_++});
}

void Contacts::detect() {
    std::erase_if(triggers_, [](const Trigger& trigger) { return !trigger.object; });
    placed_.clear();
    for (const auto& [object, volume, serial] : triggers_) {
        if (!listens(*object.get())) continue;
        const Vec3 at = object->worldPosition();
        placed_.push_back({object.get(), {at.x + volume.x, at.y + volume.y, volume.w, volume.h}, serial});
    }

    // Triggers stay in the order of their serials, so pairs are found in ascending order, as the
    // binary search needs.
    touching_.swap(touchedBefore_);
    touching_.clear();
    for (auto a = placed_.begin(); a != placed_.end(); ++a) {
        for (auto b = a + 1; b != placed_.end(); ++b) {
            if (!a->volume.overlaps(b->volume)) continue;
            // Recorded before the checks below, because a pair told earlier must stay listed to
            // remain silent next time.
            const Pair pair = touching_.emplace_back(a->serial, b->serial);
            if (std::ranges::binary_search(touchedBefore_, pair)) continue;
            if (!listens(*a->object) || !listens(*b->object)) continue;  // an earlier contact has used one up
            tell(*a->object, *b->object);
            tell(*b->object, *a->object);
        }
    }
}

}  // namespace platform
