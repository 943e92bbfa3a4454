/*
 * Summons the older field's stage boss, settles its defeat and lets the player leave the fight.
 * The summon button takes a ticket, clears the field, starts the cooldown and shows the boss of
 * the current stage. The boss's own frame notices the defeat, hides and heals it, and fills the
 * kill panel. Hiding the bosses or giving up brings the field back and leaves the cooldown
 * running.
 */
#include "bosses/stage_boss.hpp"

#include "hunting/stages.hpp"
#include "state/conventions.hpp"

namespace bosses {
namespace {

constexpr float kSummonCooldown = 120;

}  // namespace

void BOSS::onFrame() {
    w_.보스타임아웃HPbar.setValue(w_.보스타임아웃);
    if (!beaten()) return;
    object().hide();
    heal();
    showNoHitPoints();

    // The panel opens and the drop is rolled before the stage is looked up, so without a current
    // stage the panel keeps its former texts.
    const KillPanel& panel = w_.panel;
    panel.처치판넬.show();
    const bool dropped = hunting::rollBossObject(random(), 2, 1000);
    const auto stage = hunting::currentStage();
    if (!stage) return;
    panel.판넬골드보상텍스트.text = fmt::format("골드 : {}원", hunting::stageBossGold(*stage));
    panel.판넬보석보상텍스트.text = fmt::format("보석 : {}개", *stage);
    panel.보스오브젝트획득텍스트.text = dropped ? "X 1" : "";
}

// The cooldown runs down even while the stage check returns early. In that case only the cooldown
// sign is hidden, and the summon button stays as it was.
void 보스버튼나오기숨기기::onFrame() {
    보스딜레이시간 -= deltaTime();
    if (DataController.스테이지3몬스터이동 != 0) return w_.보스딜레이.hide();
    const bool cooling = 보스딜레이시간 > 0;
    w_.보스딜레이.setActive(cooling);
    w_.보스기존버튼.setActive(!cooling);
    if (cooling) w_.보스딜레이텍스트.text = fmt::format("{}초후 이용가능", number::truncated(보스딜레이시간));
}

void 보스버튼나오기숨기기::보스나오기버튼() {
    if (!state::pay(DataController.보스티켓, kTickets)) {
        state::showPopup(scene(), w_.보스티켓부족);
        return;
    }
    // Every boss is hidden first, then the one at stage - 1 is shown, so stage 1 takes the first
    // entry.
    공통적용();
    보스딜레이시간 = kSummonCooldown;
    w_.bars.show(true);
    w_.전체보스몬스터.show();
    if (const auto stage = hunting::currentStage()) showOnly(w_.보스몬스터, *stage - 1);
}

void 보스버튼나오기숨기기::공통적용() {
    w_.view.makeWayForBoss();
    setActive(w_.보스몬스터, false);
}

void 보스버튼나오기숨기기::보스숨기기버튼() {
    w_.bars.show(false);
    w_.전체보스몬스터.hide();
    w_.view.showMonsters(true);
    w_.view.playBossMusic(false);
}

void 보스포기::포기하기() {
    w_.bars.show(false);
    setActive(w_.보스몬스터, false);
    w_.view.showMonsters(true);
    w_.보스버튼.show();
}

}  // namespace bosses
