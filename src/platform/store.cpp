/*
 * Keeps preferences in slots and tracks changes by revision number. A slot is unsaved while its
 * revision differs from the one markSaved() recorded, so a value changed and changed back still
 * counts as unsaved.
 */
#include "platform/store.hpp"

#include <cmath>

namespace platform {

int Store::Slot::getInt(int fallback) const {
    const int* held = std::get_if<int>(&value_);
    return held ? *held : fallback;
}

float Store::Slot::getFloat(float fallback) const {
    const float* held = std::get_if<float>(&value_);
    return held && std::isfinite(*held) ? *held : fallback;
}

void Store::Slot::set(Value value) {
    // Storing an equal value leaves the revision alone. NaN never equals itself, so storing it
    // counts as a change each time.
    if (value == value_) return;
    value_ = std::move(value);
    ++revision_;
}

Store::Slot& Store::slot(std::string_view key) {
    const auto found = slots_.find(key);
    // Even a read creates an absent slot, so that the caller has a lasting place to watch.
    return found != slots_.end() ? found->second : slots_[std::string(key)];
}

std::string Store::getString(std::string_view key) {
    const auto* held = std::get_if<std::string>(&slot(key).value());
    return held ? *held : "";
}

void Store::deleteAll() {
    // Slots are emptied, not erased, because readers may hold references to them.
    for (auto& [key, slot] : slots_) slot.set(Absent{});
}

void Store::markSaved() {
    for (auto& [key, slot] : slots_) slot.savedRevision_ = slot.revision_;
}

Store& store() {
    static Store theStore;
    return theStore;
}

}  // namespace platform
