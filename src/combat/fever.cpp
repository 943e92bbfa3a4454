/*
 * Switches the fever bonuses on and off; only clearing touches 피버적용유무.
 */
#include "combat/fever.hpp"

#include "combat/meteor.hpp"

namespace combat {

void applyFeverEffects(float spawnReduction) {
    DataController.피버골드획득 = 2;
    DataController.피버공격력증가 = 2;
    DataController.피버적생성딜레이 = spawnReduction;
    // Half of what 메테오딜레이 leaves of the interval: an interval of 10 cut by 4 gives 3.
    data2.메테오피버타임 = (kMeteorInterval - data2.메테오딜레이) * 0.5F;
}

void clearFeverEffects() {
    DataController.피버적용유무 = 0;
    DataController.피버골드획득 = 1;
    DataController.피버공격력증가 = 1;
    DataController.피버적생성딜레이 = 0;
    data2.메테오피버타임 = 0;
}

}  // namespace combat
