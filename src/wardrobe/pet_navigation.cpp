/*
 * Advances the experience dungeon's cooldown before drawing its door, and closes the hunt-choice
 * panel before loading another scene.
 */
#include "wardrobe/pet_navigation.hpp"

#include "hub/doors.hpp"

namespace wardrobe {

void 펫판넬::onFrame() {
    hub::coolExperienceDungeon(deltaTime());
    hub::showExperienceDoor(w_.버튼이미지, w_.경험치던전시간, "경험치던전\n");
}

void 펫판넬::경험치던전() {
    hub::tryExperienceDungeon(engine());
}

void 펫판넬::leaveFor(std::string_view sceneName) {
    w_.사냥터선택판넬.hide();
    loadScene(sceneName);
}

}  // namespace wardrobe
