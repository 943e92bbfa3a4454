#pragma once

#include <string_view>

/// What a release sets: the version, store addresses, advert identifiers, reward codes and coupon words.
namespace hub::settings {

inline constexpr std::string_view version = "1.0.0";

// The advertising service knows the hub and the battles as two games.
inline constexpr std::string_view hubAdvertId = "bladeling-hub";
inline constexpr std::string_view battleAdvertId = "bladeling-battle";
inline constexpr bool advertTestMode = false;

}  // namespace hub::settings
