/*
 * Prices and sells levels of the hunger gauge. The stored level picks a tier and the tier picks
 * the price; the text and the purchase check both go through that one lookup, so they agree.
 */
#include "side/gauge_levels.hpp"

#include <algorithm>

namespace side {
namespace {

constexpr int kCapacityLimit = 1'000;
constexpr int kLevelsPerTier = 10;
/// For levels 0 to 10, 11 to 20 and so on; the last holds from 41 up.
constexpr std::array 레벨비용{100'000, 200'000, 300'000, 400'000, 500'000};
constexpr int kTiers = 레벨비용.size();

auto& data = DataController;

std::optional<int> currentTier() {
    const int level = data.타이머레벨.get().toInt();
    if (level < 0) return {};
    // Taking one off first keeps a tier's last level inside it: 10 gives 9 / 10 = 0, 11 gives 1,
    // and 60 is held at 4.
    return std::min(std::max(level - 1, 0) / kLevelsPerTier, kTiers - 1);
}

}  // namespace

std::optional<int> gaugeLevelPrice() {
    const auto tier = currentTier();
    return tier ? std::optional(레벨비용.at(*tier)) : std::nullopt;
}

bool gaugeAtLimit() {
    return data.타이머 >= kCapacityLimit;
}

bool canBuyGaugeLevel() {
    const auto price = gaugeLevelPrice();
    return price && !gaugeAtLimit() && data.gold >= *price;
}

void 배고픔레벨업::onFrame() {
    if (const auto price = gaugeLevelPrice())
        배고픔텍스트최대.text = fmt::format("레벨: {}\n비용: {}", data.타이머레벨, *price);
}

void 배고픔레벨업::배고픔게이지증가() {
    for (int tier = 0; tier < kTiers; ++tier) {
        if (currentTier() != tier || !canBuyGaugeLevel()) continue;
        data.타이머 += 1;
        data.타이머레벨 += 1;
        // Charged by the loop's tier, because the raised level may already be in the next: from
        // level 10 this takes 100,000, not 200,000.
        data.gold -= 레벨비용.at(tier);
    }
}

}  // namespace side
