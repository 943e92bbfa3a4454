/*
 * Shows the older auto-hunt's interval, less the advert's reduction, and swaps its play and pause
 * controls.
 */
#include "hunting/older_auto_hunt.hpp"

namespace hunting {

void 자동이미지나오기숨기기::onFrame() {
    const float interval = DataController.자동사냥속도 - DataController.자동사냥광고;
    w_.자동속도텍스트글자.text = fmt::format("자동사냥속도: {}초 ", number::general(interval));
}

void 자동이미지나오기숨기기::showRunning(bool running) {
    setActive({w_.자동이미지, w_.자동속도텍스트, w_.자동사냥버튼멈춤}, running);
    w_.자동사냥버튼플레이.setActive(!running);
    // After a stop, the bottom menu stays hidden while 보스진입여부 is 1.
    if (running || DataController.보스진입여부 != 1) w_.하단메뉴판넬.setActive(!running);
}

}  // namespace hunting
