#pragma once

namespace combat {

// Ground IDs that are no fixed ground.
inline constexpr int kUltraGround = 0;
inline constexpr int kEventGround = 10000;
inline constexpr int kNoGround = 99999;

}  // namespace combat
