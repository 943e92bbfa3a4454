#include "hunting/older_drops.hpp"

namespace hunting {

void countDownSword(int kills) {
    const int sword = DataController.칼.get().toInt();
    if (sword < 1 || sword > 18) return;
    DataController.칼경험치[sword] -= BigInt(kills) * DataController.칼경험치5배 * DataController.칼경험치5배아이템;
}

bool dropBossObject(platform::Random& random) {
    const int roll = random.between(0, 999);
    const int stage = DataController.스테이지;
    if (stage < 1 || stage > DataController.보스오브젝트.count || roll > 9 + stage) return false;
    DataController.보스오브젝트[stage] += 1;
    return true;
}

}  // namespace hunting
