/*
 * Turns the hunting field into a race arena and back by hiding and showing scene objects around
 * RaceEntry's own start and stop.
 */
#include "bosses/field_race.hpp"

#include "hunting/grounds.hpp"
#include "hunting/random_backdrop.hpp"

namespace bosses {

void xinbossstage::onStart() {
    층선택(0);
    일회입장();
    parts().보스판넬.hide();
    clearRun();
}

void xinbossstage::랜덤맵() {
    맵전체닫기();
    showOnly(w_.배경, hunting::drawBackdrop(random()));
}

void xinbossstage::맵전체닫기() {
    setActive(w_.배경, false);
    w_.보스배경.hide();
}

void xinbossstage::beginRun(int floor) {
    setActive({w_.하단메뉴판넬, w_.일반몬스터관련, w_.보스버튼}, false);
    // This hides the boss backdrop too, so showing it has to come afterwards.
    맵전체닫기();
    w_.보스배경.show();
    RaceEntry::beginRun(floor);
}

void xinbossstage::callOff() {
    RaceEntry::callOff();
    hunting::clearField();
    w_.보스배경.hide();
    // Only the first backdrop returns, whichever one was showing before the run.
    setActive({w_.보스버튼, w_.배경.front(), w_.일반몬스터관련}, true);
}

}  // namespace bosses
