#pragma once

#include "state/prelude.hpp"

/// What all the rules agree on.
namespace state {

/// Where hit objects, hit numbers and popups are made.
inline constexpr Vec3 kStrikePoint{1.5, 0, 0};
/// Where reward texts and the level-up effect are made; their templates bring them into view.
inline constexpr Vec3 kRewardPoint{1.5, 10, 0};

namespace tag {
inline constexpr std::string_view hit = "Player";
inline constexpr std::string_view meteor = "bullet";
inline constexpr std::string_view monster = "enemy";
}  // namespace tag

/// Makes a popup and removes it after a moment.
Object& showPopup(Scene& scene, const Template& popup, float seconds = 0.8F);

/// Makes a floating text, which removes itself.
ui::Text& showText(Scene& scene, const Template& floatingText, Vec3 at, std::string text);

/// Takes the price from the purse if it holds that much.
[[nodiscard]] bool pay(Saved<BigInt>& purse, const BigInt& price);

/// A flag of 0 hides the object and 1 shows it; any other value leaves it as it is.
void followFlag(Object& object, int flag);

}  // namespace state
