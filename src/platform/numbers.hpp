#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/big_int.hpp"

/// Number text and safe narrowing. Nothing here depends on the locale.
namespace number {

/// The format "{0:#,###}": commas between thousands, and nothing at all for 0.
std::string grouped(const platform::BigInt& value);
/// The same for a float, rounded to a whole number with halves away from zero.
std::string groupedRounded(float value);
/// The format "N0": commas between thousands.
std::string n0(const platform::BigInt& value);
/// The format "N1": commas between thousands and one decimal.
std::string n1(float value);
/// At most seven significant digits: "0.9", "1", "1E+07".
std::string general(float value);

/// Reads a finite float; commas may stand among the digits before the point.
std::optional<float> parseFloat(std::string_view text);

/// Drops the fraction; a value beyond the range of int gives the nearest end of it.
int truncated(float value);

}  // namespace number
