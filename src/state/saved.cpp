/*
 * Binds each saved property to its slot in the store and converts between typed values and their
 * stored form. Constructing a property adds it to one list, which lookup by key searches. Ints and
 * floats use the store's own number calls; the other types are kept as text and parsed on reading.
 * A read value is cached with the slot's revision, and `get` calls `read` again once the two
 * revisions differ.
 */
#include "state/saved.hpp"

#include <algorithm>
#include <optional>

#include "platform/numbers.hpp"

namespace state {
namespace {

// The list is a local static so that it exists before the first property registers, even when that
// property is a global built during static initialisation.
std::vector<Property*>& declared() {
    static std::vector<Property*> properties;
    return properties;
}

// The last branch takes whatever type is not named above, so a new T without its own line would
// report itself as longInteger.
template <class T>
constexpr Property::Type kTypeOf = std::is_same_v<T, int>         ? Property::Type::integer
                                   : std::is_same_v<T, float>     ? Property::Type::real
                                   : std::is_same_v<T, BigInt>    ? Property::Type::bigInteger
                                   : std::is_same_v<T, FloatText> ? Property::Type::realText
                                                                  : Property::Type::longInteger;

template <class Value>
Value narrowed(BigInt value) {
    if constexpr (std::is_same_v<Value, int>) {
        return value.toInt();
    } else if constexpr (std::is_same_v<Value, std::int64_t>) {
        return value.toLong();
    } else {
        return value;
    }
}

template <class Value>
std::optional<Value> parsed(std::string_view text) {
    if constexpr (std::is_same_v<Value, float>) {
        return number::parseFloat(text);
    } else {
        const auto whole = BigInt::parse(text);
        // Narrowing an out-of-range number changes it, and the comparison then rejects it:
        // "3000000000" is no int, so it gives nothing instead of a clamped value.
        if (!whole || narrowed<Value>(*whole) != *whole) return std::nullopt;
        return narrowed<Value>(*whole);
    }
}

std::string written(float value) {
    return number::general(value);
}
std::string written(const BigInt& value) {
    return value.text();
}
std::string written(std::integral auto value) {
    return std::to_string(value);
}

}  // namespace

Property::Property(std::string key, Type type)
    : key_(std::move(key)), type_(type), slot_(platform::store().slot(key_)) {
    // The list keeps a bare address that the destructor does not remove, so a property must live
    // as long as the list is in use.
    declared().push_back(this);
}

const std::vector<Property*>& Property::all() {
    return declared();
}

Property* Property::withKey(std::string_view key) {
    const auto found = std::ranges::find(all(), key, &Property::key);
    return found == all().end() ? nullptr : *found;
}

template <class T>
Saved<T>::Saved(std::string key, Value fallback)
    : Property(std::move(key), kTypeOf<T>), fallback_(std::move(fallback)) {}

template <class T>
void Saved<T>::read() const {
    if constexpr (std::is_same_v<T, int>) {
        seen_ = slot().getInt(fallback_);
    } else if constexpr (std::is_same_v<T, float>) {
        seen_ = slot().getFloat(fallback_);
    } else {
        // A slot that holds something other than a string counts as unreadable and gives the
        // default.
        const auto* stored = std::get_if<std::string>(&slot().value());
        seen_ = stored ? parsed<Value>(*stored).value_or(fallback_) : fallback_;
    }
    seenRevision_ = slot().revision();
}

template <class T>
void Saved<T>::set(Value value) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
        slot().set(value);
    } else {
        slot().set(written(value));
        // Writing a FloatText rounds it, so the unrounded value must not be cached. The next `get`
        // parses the stored text: 1.2345678 comes back as 1.234568.
        if constexpr (!std::is_same_v<T, FloatText>) {
            seen_ = std::move(value);
            seenRevision_ = slot().revision();
        }
    }
}

template <class T>
Saved<T>& Saved<T>::operator+=(Amount amount) {
    if constexpr (std::is_same_v<Value, float>) {
        return *this = get() + amount;
    } else {
        // The sum is made in BigInt so that it cannot overflow before it is narrowed: an int at
        // 2147483647 plus 1 stays there.
        return *this = narrowed<Value>(BigInt(get()) + amount);
    }
}

template <class T>
std::string Saved<T>::text() const {
    return written(get());
}

template <class T>
bool Saved<T>::setText(std::string_view text) {
    const auto value = parsed<Value>(text);
    if (value) set(*value);
    return value.has_value();
}

// The member templates are defined in this source file, so a further T needs a line here or its
// users fail to link.
template class Saved<int>;
template class Saved<float>;
template class Saved<BigInt>;
template class Saved<std::int64_t>;
template class Saved<FloatText>;

}  // namespace state
