/*
 * Switches auto-hunt on and off in a battle and keeps its texts current. Both controllers go
 * through AutoHuntControls::switchTo, which sets the saved flag and the buttons together. The
 * first also commands the hero, and starts the hunt by itself half a second after the scene opens.
 */
#include "hunting/hunting_panel.hpp"

#include "hunting/grounds.hpp"

namespace hunting {
namespace {

BigInt experienceLeft() {
    return DataController.신칼경험치 - DataController.몬스터경험치;
}

std::string levelLine() {
    return "LV " + DataController.신칼경험치넘버.text();
}

std::string monstersLeftLine() {
    return "남은몬스터수: " + experienceLeft().text();
}

}  // namespace

void AutoHuntControls::switchTo(bool running) const {
    DataController.신자동사냥 = running ? 1 : 0;
    중지버튼.setActive(running);
    텍스트이미지.setActive(running);
    시작버튼.setActive(!running);
    유물슬라이더.setActive(running && data2.메테오보유여부 >= 1);
    // Stopping does not bring this panel back here; 신자동사냥::switchTo does that for its own
    // controls.
    if (running) 하단판넬.hide();
}

void 사냥시작스크립트::onStart() {
    // Looked up before the stop below, which would otherwise not reach the hero.
    hero_ = find<combat::주인공>();
    자동사냥중지();
    invoke(&사냥시작스크립트::자동사냥시작, 0.5F);

    const int groundId = DataController.스테이지3몬스터넘버스테이지;
    // Later lines overrule earlier ones: the event's tag replaces a tier's, and an ultra stage
    // clears either.
    if (const Tier* tier = tierOf(groundId)) w_.현재스테이지.text = tier->tag;
    if (groundId == kEventGround) w_.현재스테이지.text = "<경험치던전>";
    if (DataController.초극하드스테이지 != 0) w_.현재스테이지.text.clear();
    사냥텍스트();
}

void 사냥시작스크립트::사냥텍스트() {
    w_.레벨텍스트.text = levelLine();
    const BigInt left = experienceLeft();
    // At exactly 0 neither line applies and the text stays as it was.
    if (left < 0) w_.경험치텍스트.text = "마지막! 한마리!";
    if (left > 0) w_.경험치텍스트.text = monstersLeftLine();
}

void 사냥시작스크립트::텍스트() {
    w_.레벨텍스트.text = levelLine();
    w_.경험치텍스트.text = monstersLeftLine();
    invoke(&사냥시작스크립트::텍스트, 0.2F);
}

void 사냥시작스크립트::자동사냥시작() {
    w_.controls.switchTo(true);
    w_.controls.자동속도텍스트글자.text =
        fmt::format("자동사냥속도: {}%", number::truncated(combat::huntSpeed() * 100));
    if (hero_) hero_->신자동공격();
}

void 사냥시작스크립트::자동사냥중지() {
    w_.controls.switchTo(false);
    if (hero_) hero_->신자동사냥중지();
}

void 신자동사냥::onStart() {
    자동사냥중지();
    // A speed of 5 or less, such as 4.2, becomes 5, which is 500%.
    if (DataController.신자동사냥속도 * 100 <= 500) DataController.신자동사냥속도 = 5;
}

void 신자동사냥::onFrame() {
    const float speed = combat::huntSpeed();
    // Rewrites the text when the speed has changed. The empty optional equals no number, so the
    // first frame writes it too.
    if (std::exchange(shownSpeed_, speed) == speed) return;
    w_.controls.자동속도텍스트글자.text = fmt::format("자동사냥속도: {}%", number::general(speed * 100));
}

void 신자동사냥::switchTo(bool running) {
    w_.controls.switchTo(running);
    setActive({w_.보스버튼, w_.controls.하단판넬}, !running);
}

}  // namespace hunting
