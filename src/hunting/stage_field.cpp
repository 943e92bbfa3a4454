/*
 * Switches the older field between its own monsters, a hunting ground's monster and a boss, and
 * pays out for a stage boss. The stage selectors save a stage number, which 스테이지 reads every frame
 * to pick the monster on show; the ground picker spawns its monster at once and saves the ground.
 */
#include "hunting/stage_field.hpp"

#include "hunting/stages.hpp"

namespace hunting {

void FieldView::playBossMusic(bool boss) const {
    보스몬스터배경소리.setActive(boss);
    일반몬스터배경소리.setActive(!boss);
}

void FieldView::makeWayForBoss() const {
    clearField();
    showGround(false);
    showMonsters(false);
    playBossMusic(true);
}

void 스테이지::onFrame() {
    // Stage 1 is entry 0. A stage outside 1 to 20 leaves the display unchanged.
    if (const auto stage = currentStage()) showOnly(w_.몬스터, *stage - 1);
}

void 스테이지::보스골드얻기() {
    const auto stage = currentStage();
    if (!stage) return;
    보상획득클릭공통();
    // Stage 3 pays 400 gold before the potion, and 3 gems.
    payGold(scene(), stageBossGold(*stage), w_.골드보상캔버스);
    DataController.보석 += *stage;
    DataController.보스몬스터처치횟수 += 1;
}

void 스테이지::보상획득클릭공통() {
    w_.처치판넬.hide();
    w_.bars.show(false);
    w_.view.showMonsters(true);
}

void ViewPicker::showView(bool ground) const {
    screen_.panel.hide();
    screen_.주인공.show();
    screen_.view.showMonsters(!ground);
    screen_.view.showGround(ground);
}

void 사냥터::select(int stage) {
    DataController.스테이지 = stage;
    공통적용();
}

void 사냥터::공통적용() {
    clearField();
    showView(false);
}

void stage3나오기숨기기::몬스터(int ground) {
    공통적용();
    monsters_.spawn(scene(), ground, kVisitorPoint);
    DataController.스테이지3몬스터넘버스테이지 = ground;
}

void stage3나오기숨기기::공통적용() {
    // A live monster keeps its place: the newcomer raises this flag again as it starts, and then gives way.
    DataController.스테이지3몬스터이동 = 0;
    showView(true);
}

}  // namespace hunting
