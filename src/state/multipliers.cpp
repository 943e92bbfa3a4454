/*
 * Combines the saved buffs into final amounts. The pet's flat bonus enters at a different point
 * for each reward: for gold after all the multipliers, for gems before the multiplier, and for
 * experience between the buffs and the costume's factor.
 */
#include "state/multipliers.hpp"

namespace state {

BigInt attackMultiplier() {
    return BigInt(DataController.공격력5배아이템) * DataController.공격력5배 * DataController.피버공격력증가;
}

BigInt boostedDamage(const BigInt& base) {
    return attackMultiplier() * base * data코스튬script.산타데미지;
}

BigInt boostedGold(const BigInt& base) {
    return base * DataController.골드획득5배 * DataController.골드획득5배아이템 * DataController.피버골드획득 *
               DataController.업그레이드펫골드2배 +
           DataController.펫골드;
}

BigInt boostedGems(const BigInt& base) {
    return (base + DataController.펫보석) * DataController.업그레이드펫보석2배;
}

BigInt stackedExperienceBuff() {
    // Both at 5 give 25, where singleExperienceBuff stays at 5. With neither at 5 the result is 1,
    // whatever the two hold.
    return singleExperienceBuff() == 1 ? 1 : BigInt(DataController.칼경험치5배아이템) * DataController.칼경험치5배;
}

int singleExperienceBuff() {
    return DataController.칼경험치5배아이템 == 5 || DataController.칼경험치5배 == 5 ? 5 : 1;
}

BigInt boostedExperience(const BigInt& base, const BigInt& buff) {
    return (base * buff * DataController.업그레이드펫칼경험치2배 + DataController.펫칼경험치) *
           data코스튬script.산타경험치;
}

}  // namespace state
