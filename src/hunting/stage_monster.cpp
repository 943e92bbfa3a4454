/*
 * Rewards the kill of a stage's monster and stands it up again in the same frame. Once the hits
 * handled by the base class use up its hit points, onFrame pays gold, counts the kill, heals and
 * rolls for extras.
 */
#include "hunting/stage_monster.hpp"

#include "hunting/older_drops.hpp"
#include "hunting/stages.hpp"
#include "state/conventions.hpp"

namespace hunting {

using state::showPopup;

void enemyhpc1::onFrame() {
    if (!beaten()) return;
    DataController.적생성딜레이 = -0.3F;
    payGold(scene(), stageMonsterGold(w_.골드보상얼마), w_.골드보상캔버스);
    DataController.몬스터처치횟수 += 1;
    showPopup(scene(), w_.죽음이미지);
    // Has to happen in this frame, or the next one would find the monster beaten again and pay
    // twice.
    heal();
    showHitPoints();

    if (random().between(0, 99) <= 1) {
        DataController.보스티켓 += 1;
        showPopup(scene(), w_.보스티켓캔버스, 1.2F);
    }
    if (rollBossObject(random(), 2, 10'000)) announceBossObject();
    countDownSword();
}

void enemyhpc1::보스티켓획득() {
    if (dropBossObject(random())) announceBossObject();
}

void enemyhpc1::announceBossObject() {
    showPopup(scene(), w_.보스오브젝트획득캔버스, 10);
}

void 몬스터::onContact(Object& other) {
    if (other.tag == state::tag::hit) anim.setTrigger("click");
}

}  // namespace hunting
