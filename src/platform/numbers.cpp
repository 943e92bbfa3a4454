/*
 * Turns numbers into display text and reads them back. The float formatters with commas go through
 * rounded() into a BigInt, so large values keep their digits instead of passing through an int.
 * withCommas() then groups the digit text for grouped(), n0() and n1().
 */
#include "platform/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text.hpp"

namespace number {
namespace {

std::string withCommas(std::string_view whole) {
    std::string text;
    text.reserve(whole.size() + whole.size() / 3);
    for (std::size_t left = whole.size(); const char digit : whole) {
        text += digit;
        // The sign counts as a character but takes no comma: "-123" stays as it is, "-1234"
        // becomes "-1,234".
        if (--left % 3 == 0 && left > 0 && digit != '-') text += ',';
    }
    return text;
}

/// Halves go away from zero.
platform::BigInt rounded(double value) {
    // std::round comes first because the format alone would send 2.5 to "2". Text that does not
    // parse gives 0.
    return platform::BigInt::parse(fmt::format("{:.0f}", std::round(value))).value_or(0);
}

}  // namespace

std::string grouped(const platform::BigInt& value) {
    const std::string digits = value.text();
    return digits == "0" ? "" : withCommas(digits);
}

std::string groupedRounded(float value) {
    return grouped(rounded(value));
}

std::string n0(const platform::BigInt& value) {
    return withCommas(value.text());
}

std::string n1(float value) {
    // Working in tenths carries correctly: 1234.56 gives 12346, then "1,234.6". The sign is added
    // apart, so -0.04 reads "0.0".
    const platform::BigInt tenths = rounded(std::abs(static_cast<double>(value)) * 10);
    return fmt::format("{}{}.{}", value < 0 && tenths != 0 ? "-" : "", n0(tenths / 10), tenths % 10);
}

std::string general(float value) {
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::optional<float> parseFloat(std::string_view text) {
    text = platform::trimmed(text);
    const bool negative = platform::takeSign(text);
    // Turns away empty text, a second sign, and the "inf" and "nan" that from_chars would accept.
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;

    std::string plain(text);
    const auto wholeEnd = std::find_if(plain.begin(), plain.end(), [](char c) { return c == '.' || c > '9'; });
    // Only commas before the point or exponent go; the one in "1.2,3" stays and makes the parse
    // fail.
    plain.erase(std::remove(plain.begin(), wholeEnd, ','), wholeEnd);
    float value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc{} || end != plain.data() + plain.size()) return std::nullopt;
    return negative ? -value : value;
}

int truncated(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double because a float cannot hold the largest int exactly. NaN would pass
    // through the clamp, and casting it is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace number
