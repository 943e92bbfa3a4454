/*
 * Adds text, narrowing and ratios to GMP integers, with results that are clamped rather than
 * wrapped when they do not fit.
 */
#include "platform/big_int.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <ostream>

#include "platform/text.hpp"

namespace platform {

static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's signed conversions must carry 64 bits");

std::optional<BigInt> BigInt::parse(std::string_view text) {
    // GMP alone would skip blanks between the digits.
    text = trimmed(text);
    const bool negative = takeSign(text);
    // Only digits get past this check, so the result of mpz_set_str needs no test.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    BigInt result;
    mpz_set_str(result.value_, std::string(text).c_str(), 10);
    return negative ? -result : result;
}

BigInt BigInt::power(unsigned base, unsigned exponent) {
    BigInt result;
    mpz_ui_pow_ui(result.value_, base, exponent);
    return result;
}

std::string BigInt::text() const {
    if (mpz_fits_slong_p(value_)) return std::to_string(mpz_get_si(value_));
    // The added place is for a minus sign; the terminator falls on the string's own. The size in
    // base 10 may be one too high, so the true length is measured afterwards.
    std::string digits(mpz_sizeinbase(value_, 10) + 1, '\0');
    mpz_get_str(digits.data(), 10, value_);
    digits.resize(std::strlen(digits.c_str()));
    return digits;
}

int BigInt::toInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamps twice: 10^30 first becomes the largest 64-bit value, then the largest int.
    return static_cast<int>(std::clamp<std::int64_t>(toLong(), Limits::min(), Limits::max()));
}

std::int64_t BigInt::toLong() const {
    using Limits = std::numeric_limits<std::int64_t>;
    if (mpz_fits_slong_p(value_)) return mpz_get_si(value_);
    return mpz_sgn(value_) < 0 ? Limits::min() : Limits::max();
}

float BigInt::shareOf(const BigInt& whole) const {
    constexpr int kSteps = 100'000;
    if (whole <= 0) return 0;
    // Divides as integers, so that huge operands never have to fit a float. For 1 of 3 this is
    // 100000 / 3 = 33333 steps, or 0.33333.
    return static_cast<float>(std::clamp((*this * kSteps / whole).toInt(), 0, kSteps)) / kSteps;
}

std::ostream& operator<<(std::ostream& out, const BigInt& value) {
    return out << value.text();
}

}  // namespace platform
