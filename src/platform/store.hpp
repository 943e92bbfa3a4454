#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The preference store: keys that hold an int, a float or a text, answered from memory.
/// Asking for the wrong kind gives the fallback and leaves the value stored.
class Store {
public:
    /// Stands for something in the save file that the game cannot hold.
    struct Unreadable {
        bool operator==(const Unreadable&) const = default;
    };
    using Absent = std::monostate;
    using Value = std::variant<Absent, int, float, std::string, Unreadable>;

    /// The place of one key. It never moves, so a reader may keep it instead of looking the key up again.
    class Slot {
    public:
        const Value& value() const { return value_; }
        /// Grows with every change.
        std::uint64_t revision() const { return revision_; }
        bool unsaved() const { return revision_ != savedRevision_; }

        int getInt(int fallback) const;
        float getFloat(float fallback) const;
        void set(Value value);

    private:
        friend class Store;
        Value value_;
        std::uint64_t revision_ = 1;
        std::uint64_t savedRevision_ = 1;
    };

    Slot& slot(std::string_view key);
    const std::map<std::string, Slot, std::less<>>& slots() const { return slots_; }

    int getInt(std::string_view key, int fallback = 0) { return slot(key).getInt(fallback); }
    float getFloat(std::string_view key, float fallback = 0) { return slot(key).getFloat(fallback); }
    std::string getString(std::string_view key);
    void setInt(std::string_view key, int value) { slot(key).set(value); }
    void setFloat(std::string_view key, float value) { slot(key).set(value); }
    void setString(std::string_view key, std::string value) { slot(key).set(std::move(value)); }
    bool hasKey(std::string_view key) { return !std::holds_alternative<Absent>(slot(key).value()); }
    void deleteKey(std::string_view key) { slot(key).set(Absent{}); }
    void deleteAll();

    /// Records that the save file now holds what the store holds.
    void markSaved();

private:
    std::map<std::string, Slot, std::less<>> slots_;
};

/// The one store of the running game.
Store& store();

}  // namespace platform
