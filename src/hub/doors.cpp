/*
 * Changes scenes behind a loading image and keeps the experience dungeon's cooldown. That cooldown
 * is a single field in DataController, so the menus that lower, show or test it share one wait. It
 * falls only while a menu passes its frame time to coolExperienceDungeon().
 */
#include "hub/doors.hpp"

#include "platform/engine.hpp"
#include "state/conventions.hpp"

namespace hub {

bool experienceDungeonReady() {
    // Exactly 0 still counts as cooling down; the next step takes it below zero and opens the
    // door.
    return DataController.경험치던전시간 < 0;
}

void coolExperienceDungeon(float seconds) {
    if (!experienceDungeonReady()) DataController.경험치던전시간 -= seconds;
}

void restartExperienceCooldown() {
    // In seconds, so 50 minutes from one entry to the next.
    DataController.경험치던전시간 = 3000;
}

void tryExperienceDungeon(platform::Engine& engine) {
    if (!experienceDungeonReady()) return;
    engine.loadScene("경험치던전");
    restartExperienceCooldown();
}

std::string experienceCooldownText() {
    return fmt::format("{}초", number::truncated(DataController.경험치던전시간));
}

void showExperienceDoor(ui::Image& button, ui::Text& caption, const std::string& heading) {
    const bool ready = experienceDungeonReady();
    caption.text = ready ? "경험치\n던전" : heading + experienceCooldownText();
    button.color = caption.color = ready ? Color{} : Color::grey(0.7F, 0.7F);
}

void Doors::enter(std::string_view sceneName) {
    로딩이미지.show();
    loadScene(sceneName);
}

void Doors::enterAsMaster(std::string_view sceneName, const Template& refusal) {
    if (data2.마스터칭호 >= 1) return enter(sceneName);
    state::showPopup(scene(), refusal);
}

void Doors::enterExperienceDungeon() {
    // Readiness has to be tested before the call below, which restarts the cooldown and would make
    // the test fail.
    if (experienceDungeonReady()) 로딩이미지.show();
    tryExperienceDungeon(engine());
}

}  // namespace hub
