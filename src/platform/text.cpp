/*
 * Trims text, takes signs off numbers and converts between UTF-8 and code points. Both conversions
 * use one table of smallest codes, indexed by the number of continuation bytes: the decoder
 * rejects overlong forms with it, the encoder picks a length.
 */
#include "platform/text.hpp"

#include <array>
#include <bit>

namespace platform {
namespace {

/// The smallest character that takes 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength{0, 0x80, 0x800, 0x10000};

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and not characters by themselves.
bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    // One sign at most is taken: "--5" leaves "-5".
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int ones = std::countl_one(lead);
        // A single leading 1 bit marks a stray continuation byte, and more than four fit no lead
        // byte.
        if (ones == 1 || ones > 4) continue;
        const int following = ones == 0 ? 0 : ones - 1;
        char32_t code = lead & (0x7FU >> ones);
        int missing = following;
        // The byte that ends a sequence early is not consumed but read as the next lead: E2 41
        // loses the E2 and keeps the A.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        if (missing == 0 && code >= kFirstOfLength[following] && isCharacter(code)) characters += code;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        int following = 3;
        while (code < kFirstOfLength[following]) --following;
        // The cast keeps the low byte: 0xFF80 >> 2 is 0x3FE0, so the lead is 0xE0, and U+20AC
        // becomes E2 82 AC.
        const unsigned lead = following == 0 ? 0 : 0xFF80U >> following;
        text += static_cast<char>(lead | code >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
    }
    return text;
}

}  // namespace platform
