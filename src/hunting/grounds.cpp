/*
 * Holds the arithmetic of the grounds: which ID a tier's ground has, which monster lives there,
 * and what hit points and gold follow from the ID. Gold grows with the square of one growth figure
 * and hit points with its cube, and the ultra stages scale the hardest fixed ground.
 */
#include "hunting/grounds.hpp"

#include <algorithm>

namespace hunting {
namespace {

/// In the upper tiers the IDs rise by 2 up to this ground, then by 1.
constexpr int kLastDoubleStep = 105;
constexpr int kHardestGround = 811;

// One more than a triangular number: IDs 1, 2, 3 and 4 give 1, 2, 4 and 7. IDs below 1 count as 1.
BigInt growth(int groundId) {
    const BigInt id = std::max(groundId, 1);
    return id * (id - 1) / 2 + 1;
}

}  // namespace

// In the hard tier, ground 2 is 200 + 1 + 1 = 202, ground 105 is 408 and ground 106 is 409.
int Tier::groundId(int number) const {
    return firstId + (number - 1) + (isNormal() ? 0 : std::min(number, kLastDoubleStep) - 1);
}

std::string Tier::selectorName(int number) const {
    // The second and the third selector have each other's ground.
    if (isNormal()) return fmt::format("사냥터{}", number == 2 || number == 3 ? 5 - number : number);
    return reward == 2 ? fmt::format("사냥터{}", 1000 + number) : fmt::format("z사냥터{}", 2000 + number);
}

const Tier* tierOf(int groundId) {
    // Needs kTiers in rising order of lastBandId: 199 finds the first tier, 200 the second.
    const auto* tier = std::ranges::lower_bound(kTiers, groundId, {}, &Tier::lastBandId);
    return tier == kTiers.end() ? nullptr : tier;
}

std::optional<int> monsterOf(int groundId) {
    const Tier* tier = tierOf(groundId);
    for (int number = 1; tier && number <= tier->grounds; ++number) {
        // IDs skipped by the double steps, such as 201, match no ground and give nullopt. Normal
        // ground 109 shares monster 108.
        if (tier->groundId(number) == groundId) return std::min(number, kMonsters);
    }
    return std::nullopt;
}

BigInt groundHitPoints(int groundId) {
    return groundGold(groundId) * growth(groundId);
}

BigInt groundGold(int groundId) {
    return growth(groundId) * growth(groundId) * 50;
}

BigInt ultraHitPoints(const BigInt& stage, int coefficient) {
    return groundHitPoints(kHardestGround) * stage * 10 * coefficient;
}

BigInt ultraGold(const BigInt& stage) {
    const BigInt gold = groundGold(kHardestGround) * stage / 2;
    // Below stage 2 the halved product is under the hardest ground's gold, so the fixed sum is
    // paid.
    return gold < groundGold(kHardestGround) ? 6'394'167'196'800 : gold;
}

Object* MonsterTemplates::spawn(Scene& scene, int groundId, Vec3 at) const {
    if (groundId == kEventGround) return &monstereventexp(scene, at);
    const auto number = monsterOf(groundId);
    return number ? &monster(*number)(scene, at) : nullptr;
}

void clearField() {
    DataController.몬스터죽음여부 = 0;
    DataController.스테이지3몬스터이동 = 0;
}

}  // namespace hunting
