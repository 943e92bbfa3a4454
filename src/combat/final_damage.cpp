/*
 * Turns the upgrade stats into the final damage values for normal, critical and double hits. A
 * recomputation clamps the stats, then derives the chance factor that the growth multiplier reads,
 * and writes the results last. The scripts run it at their start, on request or every frame, and
 * one of them also switches the rows of capped stats.
 */
#include "combat/final_damage.hpp"

#include "combat/pet_effects.hpp"

namespace combat {
namespace {

bool clampStat(auto& stat) {
    const bool capped = atCap(stat);
    if (capped) stat = kStatCap;
    return capped;
}

float chanceFactor(float percent) {
    return percent / 100 + 1;
}

// The factor is written only at the cap, where 200 percent gives 200 / 100 + 1 = 3; below it the
// saved factor stays.
bool noteFullChance(float percent, Saved<float>& factor) {
    const bool full = fullChance(percent);
    if (full) factor = 3;
    return full;
}

}  // namespace

bool atCap(const BigInt& stat) {
    const int value = stat.toInt();
    return value < 0 || value >= kStatCap;
}

bool fullChance(float percent) {
    return chanceFactor(percent) >= 3;
}

BigInt growthMultiplier() {
    const auto& data = DataController;
    return (data.환생횟수 + 1) * data.업그레이드펫데미지2배 * data.강화2차확률추가데미지 * (data.도끼 + 1);
}

std::array<bool, kCappedStats> recomputeDamage() {
    auto& data = DataController;
    // Braced initialisers run from first to last, and this order fixes both the condition numbers
    // and the screen rows.
    const std::array capped{
        clampStat(data.데미지),
        clampStat(data.치명타데미지),
        clampStat(data.더블어택데미지),
        clampStat(data.데미지2차),
        noteFullChance(data.더블어택확률, data.더블어택확률배수),
        noteFullChance(data.치명타, data.치명타확률배수),
    };
    // Conditions count from 1, the array from 0. A condition once set is not cleared here.
    for (int condition = 1; condition <= kCappedStats; ++condition) {
        if (capped.at(condition - 1)) data.강화3차조건[condition] = 1;
    }

    // Each factor starts at 1, so no chance at all sums to 2 and has to count as 1. Chances of 150
    // and 50 percent give 2.5 + 1.5 = 4.
    const int chances = number::truncated(chanceFactor(data.더블어택확률) + chanceFactor(data.치명타));
    data.강화2차확률추가데미지 = chances == 2 ? 1 : chances;
    data.데미지long2차 = BigInt(data.데미지2차) * data.강화2차확률추가데미지;

    // The weapon's and the pet's bonus count twice: inside the sum, and once more on top.
    const BigInt bonus = data.신칼데미지 + data.펫데미지;
    // Reads the chance factor stored above, so it must not move before that line.
    const BigInt multiplier = growthMultiplier();
    const BigInt normal = data.데미지 + bonus + data.데미지2차 + data.데미지3차;
    const BigInt critical = (normal + data.치명타데미지) * 2;
    // With a normal sum of 100, a critical stat of 50, a double stat of 20, a multiplier of 2 and
    // a bonus of 10, the three values are 210, 610 and 1930.
    data.데미지long최종 = normal * multiplier + bonus;
    data.치명타데미지long최종 = critical * multiplier + bonus;
    data.더블어택데미지long최종 = (critical + data.더블어택데미지) * 3 * multiplier + bonus;
    return capped;
}

void damageall::메인펫등장() {
    applyPetEffects();
    데미지확인();
}

void damageall::공통삭제() {
    clearAddedPetEffects();
}

void newdamage::damage() {
    constexpr int kCriticalDamageRow = 1;
    const auto capped = recomputeDamage();
    for (int row = 0; row < kCappedStats; ++row) {
        if (!capped.at(row)) continue;
        setActive(w_.rows.at(row).hidden, false);
        setActive(w_.rows.at(row).shown, true);
        if (row == kCriticalDamageRow) w_.상단1차맥스레벨안내텍스트.text = "1차 강화레벨: MAX";
    }
}

}  // namespace combat
