#pragma once

#include <array>
#include <string_view>

/// What a release sets: the version, store addresses, advert identifiers, reward codes and coupon words.
namespace hub::settings {

inline constexpr std::string_view version = "1.0.0";

// The advertising service knows the hub and the battles as two games.
inline constexpr std::string_view hubAdvertId = "bladeling-hub";
inline constexpr std::string_view battleAdvertId = "bladeling-battle";
inline constexpr bool advertTestMode = false;

/// The words of the developer's coupon box.
namespace coupon {
inline constexpr std::string_view wipe = "lnq";
inline constexpr std::string_view gems = "보석";
inline constexpr std::string_view gold = "골드";
inline constexpr std::string_view tickets = "티켓";
/// Sword k at k - 1.
inline constexpr std::string_view swords[]{"audj0",      "칼경험치2",  "칼경험치3",  "칼경험치4",  "칼경험치5",
                                           "칼경험치6",  "칼경험치7",  "칼경험치8",  "칼경험치9",  "칼경험치10",
                                           "칼경험치11", "칼경험치12", "칼경험치13", "칼경험치14", "칼경험치15",
                                           "칼경험치16", "칼경험치17", "칼경험치18"};
}  // namespace coupon

// A link's button shows only when its address is set.
inline constexpr std::string_view storePage{};
inline constexpr std::string_view otherGamePage{};

// The reward codes.
inline constexpr std::array<std::string_view, 4> retiredCodes{"qmzr81tvxpe0hbnyd7ucoa5l", "h7vnq3ecx8pbr1mtyz6a",
                                                              "u4pmo9zqa1cwn8gxtb3r", "ye7dokm2lqh0vrx9unzcib6g"};
inline constexpr std::string_view reloadCode = "pz5cxq7hmu1rbynv0e";
inline constexpr std::string_view giftCode = "ty8bnc3qvmx6hau";
/// Wipes the saved game and writes a fully developed one.
inline constexpr std::string_view developerCode = "개발자780956";

}  // namespace hub::settings
