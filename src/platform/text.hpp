#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The text without the white space around it.
std::string_view trimmed(std::string_view text);
/// Takes a leading '+' or '-' off a number's text; true if it was '-'.
bool takeSign(std::string_view& text);

/// The characters of UTF-8 text; bytes that are not well formed are dropped.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace platform
