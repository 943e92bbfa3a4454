#pragma once

#include <fmt/core.h>
#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A signed whole number of any size. Division cuts toward zero; the divisor must not be 0.
class BigInt {
public:
    BigInt() { mpz_init(value_); }
    BigInt(std::signed_integral auto value) { mpz_init_set_si(value_, value); }
    /// From a holder of a whole number, such as a saved property.
    template <class Holder>
    requires std::signed_integral<typename Holder::Value> BigInt(const Holder& holder) : BigInt(holder.get()) {}
    BigInt(const BigInt& other) { mpz_init_set(value_, other.value_); }
    BigInt(BigInt&& other) noexcept : BigInt() { mpz_swap(value_, other.value_); }
    BigInt& operator=(const BigInt& other) { return apply(mpz_set, other); }
    BigInt& operator=(BigInt&& other) noexcept {
        mpz_swap(value_, other.value_);
        return *this;
    }
    ~BigInt() { mpz_clear(value_); }

    /// Accepts an optional sign and decimal digits, with white space around them, and nothing else.
    static std::optional<BigInt> parse(std::string_view text);
    static BigInt power(unsigned base, unsigned exponent);

    std::string text() const;
    /// The nearest value that the narrower type can hold.
    int toInt() const;
    std::int64_t toLong() const;
    /// This as a share of `whole`, from 0 to 1; 0 when `whole` is not positive.
    float shareOf(const BigInt& whole) const;

    BigInt& operator+=(const BigInt& other) { return apply(mpz_add, *this, other); }
    BigInt& operator-=(const BigInt& other) { return apply(mpz_sub, *this, other); }
    BigInt& operator*=(const BigInt& other) { return apply(mpz_mul, *this, other); }
    BigInt& operator/=(const BigInt& other) { return apply(mpz_tdiv_q, *this, other); }
    BigInt& operator%=(const BigInt& other) { return apply(mpz_tdiv_r, *this, other); }

    friend BigInt operator+(BigInt a, const BigInt& b) { return std::move(a += b); }
    friend BigInt operator-(BigInt a, const BigInt& b) { return std::move(a -= b); }
    friend BigInt operator*(BigInt a, const BigInt& b) { return std::move(a *= b); }
    friend BigInt operator/(BigInt a, const BigInt& b) { return std::move(a /= b); }
    friend BigInt operator%(BigInt a, const BigInt& b) { return std::move(a %= b); }
    friend BigInt operator-(const BigInt& a) { return BigInt{} - a; }
    friend bool operator==(const BigInt& a, const BigInt& b) { return mpz_cmp(a.value_, b.value_) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        return mpz_cmp(a.value_, b.value_) <=> 0;
    }
    friend std::ostream& operator<<(std::ostream& out, const BigInt& value);

private:
    BigInt& apply(auto operation, const auto&... operands) {
        operation(value_, operands.value_...);
        return *this;
    }

    mpz_t value_;
};

}  // namespace platform

/// "{}" writes the plain decimal digits.
template <>
struct fmt::formatter<platform::BigInt> {
    static constexpr auto parse(format_parse_context& context) { return context.begin(); }
    static auto format(const platform::BigInt& value, format_context& context) {
        return fmt::format_to(context.out(), "{}", value.text());
    }
};
