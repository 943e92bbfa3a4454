#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/big_int.hpp"
#include "platform/store.hpp"

namespace state {

using platform::BigInt;

/// A value of the saved game under one key of the store. Reads and writes go straight through.
class Property {
public:
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    enum class Type { integer, real, bigInteger, longInteger, realText };

    const std::string& key() const { return key_; }
    Type type() const { return type_; }
    /// Deletes the key, after which the property reads its default.
    void reset() { slot_.set(platform::Store::Absent{}); }

    // For tools, which know a property by its key alone.
    virtual std::string text() const = 0;
    /// False, with nothing written, if the text is no value of the property's type.
    virtual bool setText(std::string_view text) = 0;

    static const std::vector<Property*>& all();
    static Property* withKey(std::string_view key);

protected:
    Property(std::string key, Type type);
    ~Property() = default;
    platform::Store::Slot& slot() const { return slot_; }

private:
    std::string key_;
    Type type_;
    platform::Store::Slot& slot_;
};

/// Marks a float that is stored as text, and so passes through seven digits at every write.
struct FloatText;

/// A saved property of type int, float, BigInt, std::int64_t or FloatText. It reads and assigns like its value;
/// `+=` and `-=` stop at the ends of a fixed-width type. Anything unreadable in the store reads as the default.
template <class T>
class Saved final : public Property {
public:
    using Value = std::conditional_t<std::is_same_v<T, FloatText>, float, T>;
    using Amount = std::conditional_t<std::is_same_v<Value, float>, float, const BigInt&>;

    Saved(std::string key, Value fallback);

    Value get() const {
        if (seenRevision_ != slot().revision()) read();
        return seen_;
    }
    void set(Value value);

    operator Value() const { return get(); }
    Saved& operator=(Value value) {
        set(std::move(value));
        return *this;
    }
    Saved& operator=(const Saved& other) { return *this = other.get(); }
    Saved& operator+=(Amount amount);
    Saved& operator-=(Amount amount) { return *this += -amount; }

    std::string text() const override;
    bool setText(std::string_view text) override;

private:
    void read() const;

    Value fallback_;
    // What the store held at that revision, to save parsing it again.
    mutable Value seen_{};
    mutable std::uint64_t seenRevision_ = 0;
};

/// Properties numbered from 1 to Count.
template <class T, int Count>
class Family {
public:
    static constexpr int count = Count;

    /// The keys are the stem followed by the number.
    Family(const std::string& stem, typename Saved<T>::Value fallback)
        : Family([&](int number) { return Saved<T>(stem + std::to_string(number), fallback); }) {}
    explicit Family(std::invocable<int> auto make) : Family(make, std::make_integer_sequence<int, Count>{}) {}

    Saved<T>& operator[](int number) { return members_.at(number - 1); }
    auto begin() { return members_.begin(); }
    auto end() { return members_.end(); }

private:
    template <int... Index>
    Family(auto make, std::integer_sequence<int, Index...>) : members_{make(Index + 1)...} {}

    std::array<Saved<T>, Count> members_;
};

}  // namespace state

/// "{}" writes plain digits, or a float's seven-digit text.
template <class T>
struct fmt::formatter<state::Saved<T>> {
    static constexpr auto parse(format_parse_context& context) { return context.begin(); }
    static auto format(const state::Saved<T>& property, format_context& context) {
        return fmt::format_to(context.out(), "{}", property.text());
    }
};
