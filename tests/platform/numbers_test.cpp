/*
 * Pins how numbers turn into text and back, how wide integers narrow and divide, and which bytes
 * survive a trip through the UTF-8 decoder and encoder. The cases share no state and compare
 * results with literals, so they hold in whatever order they run.
 */
#include "platform/numbers.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "platform/text.hpp"

namespace {

using platform::BigInt;

TEST(Numbers, ThousandsFormats) {
    // Zero is where the two part: grouped leaves it blank, n0 writes the digit.
    EXPECT_EQ(number::grouped(0), "");
    EXPECT_EQ(number::n0(0), "0");
    EXPECT_EQ(number::grouped(999), "999");
    EXPECT_EQ(number::grouped(-123'456), "-123,456");
    EXPECT_EQ(number::n0(BigInt::power(10, 21)), "1,000,000,000,000,000,000,000");
    EXPECT_EQ(number::groupedRounded(12.5F), "13");
    EXPECT_EQ(number::groupedRounded(0.4F), "");
    for (const auto& [value, text] :
         {std::pair{60.F, "60.0"}, {1234.56F, "1,234.6"}, {-0.26F, "-0.3"}, {-0.01F, "0.0"}}) {
        // A value that rounds to zero must lose its sign: -0.01 gives 0.0, not -0.0.
        EXPECT_EQ(number::n1(value), text);
    }
}

TEST(Numbers, FloatTextHasSevenDigitsAndReadsBack) {
    const std::pair<float, const char*> cases[]{{1, "1"},         {0.9F, "0.9"},          {0.0001F, "0.0001"},
                                                {1e-5F, "1E-05"}, {9'999'999, "9999999"}, {1e7F, "1E+07"},
                                                {-2.5F, "-2.5"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(number::general(value), text);
        EXPECT_EQ(number::parseFloat(text), value);
    }
    // Seven significant digits are kept, so the last 4 of 839.99994 is dropped.
    EXPECT_EQ(number::general(839.99994F), "839.9999");
    EXPECT_EQ(number::parseFloat(" +1,000.5 "), 1000.5F);
    for (const char* bad : {"", "NaN", "inf", "1 2", "1.0,0", "--1", "1e99", "0x10", "."})
        EXPECT_FALSE(number::parseFloat(bad)) << bad;
}

TEST(Numbers, NarrowingSaturatesAndDivisionCutsTowardZero) {
    // 10^30 fits neither width, so it stops at the nearest limit instead of wrapping.
    EXPECT_EQ(BigInt::power(10, 30).toInt(), INT_MAX);
    EXPECT_EQ((-BigInt::power(10, 30)).toLong(), INT64_MIN);
    EXPECT_EQ(number::truncated(-3e38F), INT_MIN);
    EXPECT_EQ(number::truncated(-1.9F), -1);
    // Quotient and remainder must fit together: -3 * 2 + -1 is -7 again.
    EXPECT_EQ(BigInt(-7) / 2, -3);
    EXPECT_EQ(BigInt(-7) % 2, -1);
}

TEST(Utf8, KeepsWhatIsWellFormedAndDropsTheRest) {
    const auto cleaned = [](std::string_view text) { return platform::encodeUtf8(platform::decodeUtf8(text)); };
    EXPECT_EQ(cleaned("aé칼😀"), "aé칼😀");
    // A stray continuation, a cut syllable, an overlong form, a surrogate and a byte that never occurs.
    EXPECT_EQ(cleaned("\x80"
                      "g\xEC\xB9"
                      "h\xC0\xAF"
                      "i\xED\xA0\x80"
                      "j\xFF"),
              "ghij");
}

}  // namespace
