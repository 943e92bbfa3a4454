/*
 * Lowers the shared dungeon cooldown each frame, then sets the button's caption and brightness
 * from the result.
 */
#include "hub/mode_menu.hpp"

namespace hub {

void 신메뉴입장::onFrame() {
    coolExperienceDungeon(deltaTime());
    const bool ready = experienceDungeonReady();
    w_.경험치던전시간.text = ready ? "입장하기" : experienceCooldownText();
    w_.버튼이미지.color = Color::grey(ready ? 1 : 0.5F);
}

}  // namespace hub
