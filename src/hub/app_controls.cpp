/*
 * Menu buttons that store the sound choice, quit the game or open an address.
 */
#include "hub/app_controls.hpp"

#include "platform/engine.hpp"

namespace hub {

void 소리끄기켜기::onStart() {
    const bool on = engine().soundIsOn();
    // The state that applies is shown with the button for the opposite choice.
    setActive({w_.상태온, w_.상태오프버튼}, on);
    setActive({w_.상태오프, w_.상태온버튼}, !on);
}

void 소리끄기켜기::choose(int flag) {
    DataController.사운드여부 = flag;
    loadScene("main");
}

void 게임종료::게임종료버튼() {
    engine().application().quit();
}

void 리뷰::리뷰쓰기() {
    engine().application().openUrl(address_);
}

}  // namespace hub
