#pragma once

#include <optional>

#include "combat/ground_ids.hpp"
#include "state/prelude.hpp"

namespace hunting {

using combat::kEventGround;
using combat::kNoGround;
using combat::kUltraGround;

inline constexpr int kMonsters = 108;
inline constexpr int kEventMonsterHitPoints = 1000;

/// One of the three tabs of fixed grounds.
struct Tier {
    const char* tag;          ///< in battle
    const char* labelPrefix;  ///< in the catalogue
    int grounds;
    int firstId;
    int lastBandId;  ///< IDs up to this one count as the tier's
    int reward;      ///< the base of a kill's gems and experience

    /// The ID of its ground `number`, from 1.
    int groundId(int number) const;
    /// The name of the catalogue's operation that chooses that ground.
    std::string selectorName(int number) const;
    bool isNormal() const { return firstId == 1; }
};

inline constexpr std::array<Tier, 3> kTiers{{
    {"<노말>", "Stage ", 109, 1, 199, 1},
    {"<하드>", "<하드>stage ", 108, 200, 599, 2},
    {"<극하드>", "<극하드>stage ", 108, 600, 998, 3},
}};

/// None above the last tier.
const Tier* tierOf(int groundId);
/// Which of the 108 monsters lives on a fixed ground.
std::optional<int> monsterOf(int groundId);

BigInt groundHitPoints(int groundId);
BigInt groundGold(int groundId);
BigInt ultraHitPoints(const BigInt& stage, int coefficient);
BigInt ultraGold(const BigInt& stage);

/// The monsters of the grounds.
struct MonsterTemplates {
    std::function<Template(int number)> monster;
    Template monstereventexp;

    /// Makes the monster of a ground, if it has one.
    Object* spawn(Scene& scene, int groundId, Vec3 at) const;
};

/// Tells any live monster to go, unpaid, and frees its place.
void clearField();

}  // namespace hunting
