#pragma once

#include <string_view>

/// What a release sets: the version, store addresses, advert identifiers, reward codes and coupon words.
namespace hub::settings {

inline constexpr std::string_view version = "1.0.0";

}  // namespace hub::settings
