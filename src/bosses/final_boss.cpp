/*
 * Charges the entry fee, swaps the entry panel for the fight, and keeps the boss's health as a
 * current bar plus a count of spare ones. Both numbers live in DataController, and the last bar's
 * end makes the hall bring out its chest.
 */
#include "bosses/final_boss.hpp"

#include "combat/pools.hpp"
#include "state/conventions.hpp"

namespace bosses {

void 최종보스::onStart() {
    Lair::onStart();
    showFight(false);
}

void 최종보스::입장하기() {
    // Both balances are checked before either is charged, so a refusal costs nothing.
    if (DataController.보스티켓 < kTicketFee || DataController.환생보석 < kRebirthGemFee) {
        state::showPopup(scene(), w_.재료부족);
        return;
    }
    DataController.보스티켓 -= kTicketFee;
    DataController.환생보석 -= kRebirthGemFee;
    showFight(true);
    마스터칭호여부();
}

void 최종보스::showFight(bool fighting) {
    w_.판넬.setActive(!fighting);
    setActive({stage().보스, w_.상단피, stage().하단피, stage().광고버튼}, fighting);
}

void 최종보스몬스터::피텍스트() {
    w_.보스피1텍스트.text = number::n0(DataController.최종보스피1);
    w_.보스피2텍스트.text = number::n0(DataController.최종보스피2);
}

void 최종보스몬스터::피체크() {
    if (DataController.최종보스피1 > 0) return;
    DataController.최종보스피1 = kFinalBossBar;  // damage beyond the emptied bar is lost
    if (DataController.최종보스피2 >= 1) {
        DataController.최종보스피2 -= 1;
        // The caller drew the text before this check, so the refilled bar needs a redraw.
        return 피텍스트();
    }
    // Restores the full health for the next fight: this many spares behind the bar refilled above.
    DataController.최종보스피2 = kFinalBossSpareBars;
    combat::showDeathEffect(object());
    if (auto* hall = find<최종보스>()) hall->보스죽음();
}

}  // namespace bosses
