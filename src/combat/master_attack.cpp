/*
 * Runs the bursts as a loop of delayed calls, in which each step schedules the next and nothing
 * here ends it.
 */
#include "combat/master_attack.hpp"

#include "state/conventions.hpp"

namespace combat {

void MasterAttack::마스터칭호여부() {
    const bool held = data2.마스터칭호 == 1;
    master_.마스터칭호.setActive(held);
    if (held) 마스터공격시작();
}

void MasterAttack::마스터공격시작() {
    master_.마스터공격.show();
    // The count goes from 5 to 4 here, so shots leave at 4, 3, 2, 1 and 0, and -1 ends the burst.
    --공격횟수;
    invoke(&MasterAttack::총알발사, 0.2F);
}

void MasterAttack::총알발사() {
    if (공격횟수 < 0) {
        공격횟수 = kShots;
        return invoke(&MasterAttack::공격없애기, 1);
    }
    instantiate(master_.총알, state::kStrikePoint);
    --공격횟수;
    invoke(&MasterAttack::총알발사, 0.3F);
}

void MasterAttack::공격없애기() {
    master_.마스터공격.hide();
    invoke(&MasterAttack::마스터공격시작, 0.5F);
}

}  // namespace combat
