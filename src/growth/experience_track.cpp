/*
 * Compares the gathered experience with the threshold 신칼경험치 and, once it is reached, raises the
 * sword while 도끼 is 0 and the axe when it is above. levelUp counts the level, then adds damage;
 * 경험치 then moves the threshold on. Both amounts depend on the level just reached, so that order
 * matters. The gathered experience is not spent: the threshold climbs instead.
 */
#include "growth/experience_track.hpp"

#include <span>

#include "state/conventions.hpp"

namespace growth {
namespace {

struct Band {
    int fromLevel;
    int amount;
};

constexpr Band kDamageGains[]{
    {1, 100},        {3, 250},         {4, 500},         {5, 2'500},         {6, 5'000},
    {7, 25'000},     {8, 50'000},      {9, 250'000},     {10, 500'000},      {11, 2'500'000},
    {41, 5'000'000}, {61, 10'000'000}, {81, 50'000'000}, {101, 100'000'000},
};
constexpr Band kSwordSteps[]{
    {1, 95},      {11, 495},    {21, 995},     {31, 1'000},   {41, 5'000},
    {51, 10'000}, {61, 50'000}, {81, 100'000}, {91, 500'000}, {101, 1'000'000},
};
constexpr int kAxeStep = 1'000'000;

int level() {
    return DataController.신칼경험치넘버.get().toInt();
}

int amountAtLevel(std::span<const Band> bands) {
    int amount = 0;
    for (const int current = level(); const Band& band : bands) {
        // The last band reached wins, so bands must rise by fromLevel; level 45 gains the
        // 5,000,000 of band 41, level 0 nothing.
        if (current >= band.fromLevel) amount = band.amount;
    }
    return amount;
}

}  // namespace

void xin칼script::경험치최종() {
    auto& data = DataController;
    if (data.몬스터경험치 >= data.신칼경험치 && data.도끼 >= 0) {
        if (data.도끼 == 0) {
            if (data.칼 >= combat::kSwords) data.칼 = 1;  // the swords go round again, from the second
            levelUp(data.칼);
        } else if (data.도끼 < combat::kAxes) {
            levelUp(data.도끼);
        }
        // Runs at the last axe too, where the threshold still rises but no level is gained.
        경험치();
    }
    이미지나오기();
}

void xin칼script::levelUp(Saved<BigInt>& weapon) {
    weapon += 1;
    DataController.신칼경험치넘버 += 1;
    instantiate(w_.칼레벨업, state::kRewardPoint).destroyAfter(2);
    데미지증가();
}

void xin칼script::데미지증가() {
    // The axe is already raised here: reaching axe 5 multiplies the gain by 6.
    DataController.신칼데미지 += (DataController.도끼 + 1) * amountAtLevel(kDamageGains);
}

void xin칼script::경험치() {
    // At level 50 with axe 21 all three parts count, and the threshold rises by 3,000,000.
    const int axeSteps = 1 + (level() >= 1 && level() <= 100 ? 1 : 0) + (DataController.도끼 > 20 ? 1 : 0);
    DataController.신칼경험치 += DataController.도끼 == 0 ? amountAtLevel(kSwordSteps) : axeSteps * kAxeStep;
}

void xin칼script::이미지나오기() {
    const auto weapon = combat::weaponInHand();
    if (!weapon) return;
    w_.picture.sprite = w_.sprites(*weapon);
    w_.picture.rotation = weapon->kind == combat::Weapon::Kind::sword ? -90 : -40;
}

void xin칼script::초기화여부() {
    if (DataController.칼 >= 1 && DataController.칼 <= 18) DataController.신칼경험치넘버 = DataController.칼;
    DataController.신칼초기화 = 1;
}

}  // namespace growth
