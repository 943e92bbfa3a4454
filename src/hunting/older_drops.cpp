/*
 * Works out two drops of the older field from the present sword and stage.
 */
#include "hunting/older_drops.hpp"

#include "hunting/stages.hpp"

namespace hunting {

void countDownSword(int kills) {
    const int sword = DataController.칼.get().toInt();
    // Swords outside 1 to 18 have no countdown here.
    if (sword < 1 || sword > 18) return;
    DataController.칼경험치[sword] -= BigInt(kills) * DataController.칼경험치5배 * DataController.칼경험치5배아이템;
}

bool dropBossObject(platform::Random& random) {
    // Without a current stage the bonus is 0, leaving 10.
    return rollBossObject(random, 10 + currentStage().value_or(0), 1000);
}

}  // namespace hunting
