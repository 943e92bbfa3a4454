/*
 * Runs boss survival from the ticket payment to the result panel. The scripts work together
 * through the saved stage, the shared hit points and a result flag. Each kill raises the stage,
 * and the director shows the matching boss every frame. A timeout, or a stage past the last, ends
 * the run: the stage reached is saved, the running stage returns to 1 and the flag drops to 0,
 * which opens the panel until it is closed.
 */
#include "bosses/survival.hpp"

#include "hunting/stages.hpp"
#include "state/conventions.hpp"

namespace bosses {
namespace {

constexpr int kFirstHitPoints = 50'000'000;
/// What a boss allows once it has been beaten in this visit.
constexpr float kRematchSeconds = 20;

auto& data = DataController;

void setHitPoints(const BigInt& full) {
    data.보스레이스valuehp = data.보스레이스maxhp = full;
}

}  // namespace

void SurvivalView::showRun(bool running) const {
    setActive({보스몬스터전체, 타임슬라이더, 보스피슬라이더, stagetext}, running);
    field.showMonsters(!running);
}

void SurvivalView::endRun(int lastStage) const {
    showRun(false);
    data.보스레이스savestage = lastStage;
    data.보스서바이벌스테이지 = 1;
    data.보스레이스result = 0;
}

void 보서나오기숨기기::나오기버튼() {
    if (!state::pay(data.보스티켓, kSurvivalTickets)) {
        state::showPopup(scene(), w_.보스티켓부족);
        return;
    }
    setHitPoints(kFirstHitPoints);
    w_.view.field.makeWayForBoss();
    w_.view.showRun(true);
}

void 보서나오기숨기기::숨기기버튼() {
    w_.view.보스몬스터전체.hide();
    data.자동사냥실행여부 = 1;
}

void boossustage::onFrame() {
    const int stage = data.보스서바이벌스테이지;
    // After the twentieth kill the stage stands at 21. Saving 20 lets the result panel go on
    // filling its texts, and cleared_ tells this end from a loss at stage 20.
    if (stage > kSurvivalBosses) {
        w_.view.endRun(kSurvivalBosses);
        cleared_ = true;
    } else if (stage >= 1) {
        bossstage(stage);
        w_.stage.text = fmt::format("STAGE {}", stage);
        // Ending a run resets the stage to 1 while the bosses are hidden, so cleared_ survives for
        // the panel until the next run shows them.
        if (w_.view.보스몬스터전체.active()) cleared_ = false;
    }
}

void 보스서바이벌::onFrame() {
    보스타임아웃 -= deltaTime();
    w_.보스타임아웃텍스트.text = fmt::format("{}초", number::truncated(보스타임아웃));
    w_.보스타임아웃HPbar.setValue(보스타임아웃);
    // The timeout comes first and refills the hit points, so a boss brought to 0 in the frame its
    // clock runs out counts as a loss.
    if (보스타임아웃 <= 0) timeOut();
    if (data.보스레이스valuehp <= 0) die();
    w_.몬스터hp.text = data.보스레이스valuehp.text();
}

void 보스서바이벌::onContact(Object& other) {
    if (other.tag == state::tag::hit) data.보스레이스valuehp -= w_.hit.strike(object(), random());
}

void 보스서바이벌::timeOut() {
    setHitPoints(BigInt(w_.hp증가) * kFirstHitPoints);
    w_.보스타임아웃텍스트.text = "도전 실패";
    보스타임아웃 = kSurvivalSeconds;
    w_.view.endRun(data.보스서바이벌스테이지);
}

void 보스서바이벌::die() {
    state::showPopup(scene(), w_.죽음이미지);
    보스타임아웃 = kRematchSeconds;
    // The hit points are shared, so the next boss starts with a quarter more: 50,000,000 becomes
    // 62,500,000. Multiplying before dividing loses less to rounding.
    setHitPoints(data.보스레이스maxhp * 5 / 4);
    object().hide();
    data.보스서바이벌스테이지 += 1;
    data.보석 += kSurvivalGems;
    const bool buffed = data.골드획득5배 == 5 || data.골드획득5배아이템 == 5;
    hunting::payGold(scene(), hunting::buffedGold(w_.골드보상얼마), w_.골드보상캔버스, buffed ? 4.8F : 0.5F);
}

void resultset::onStart() {
    data.보스레이스result = 1;
    data.보스레이스savestage = 1;
}

void resultset::onFrame() {
    if (data.보스레이스result == 1) return w_.보상판넬.hide();
    if (data.보스레이스result == 0) w_.보상판넬.show();
    if (data.보스레이스savestage > kSurvivalBosses) return;
    // The boss of the saved stage was not beaten unless the run was cleared: a loss at stage 5
    // counts 4 kills, a cleared run 20.
    const BigInt kills = data.보스레이스savestage - (w_.director.cleared() ? 0 : 1);
    w_.골드보상.text = fmt::format("{}원 X{}", number::n0(kSurvivalGold), kills);
    w_.보석보상.text = fmt::format("{}개 X{}", kSurvivalGems, kills);
}

void resultset::닫기() {
    data.보스레이스result = 1;
    w_.보상판넬.hide();
}

}  // namespace bosses
