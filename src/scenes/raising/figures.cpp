/*
 * Draws the hero of the raising screen in its several states, and the fainted hero with the sheet
 * that offers a new start. The pictures are nested in groups, so that one switch on a group
 * changes a whole state: `alive` holds the living hero, `settled` the idle and the working one.
 */
#include "scenes/kit/motion.hpp"
#include "scenes/raising/parts.hpp"

namespace scenes::raising {
namespace {

using namespace kit;

// One box serves every state, so the hero keeps its place when the pictures change. The pivot lies
// at y 568 + 0.9 * 430 = 955, near the feet.
Object& figure(Object& parent, ui::Sprite sprite, platform::Motion movement) {
    Object& made = picture(parent, {136, 568, 430, 430}, std::move(sprite));
    made.pivot = {0.5F, 0.9F};
    made.motion = std::move(movement);
    return made;
}

void dig(platform::Pose& pose, float age) {
    pose.rotation = 4 * motion::wave(age, 0.6F);
    // The absolute value keeps the offset between -10 and 0, so the body hops to one side of its
    // resting place and never sinks past it.
    pose.offset.y = -10 * std::abs(motion::wave(age, 1.2F));
}

}  // namespace

Figures addFigures(Scene& scene) {
    Object& alive = group(scene.backdrop());  // behind the hearts and coins of the world
    Object& hungry = group(alive);
    Object& begging = figure(hungry, "raising/hungry", motion::breathe(2.6F));
    Object& talking = figure(alive, "raising/talking", motion::both(motion::breathe(0.9F), motion::popIn(0.15F)));
    // `talking` lies outside `hungry`, so the two can be switched apart. Showing `talking` is
    // enough to take the begging picture away while `hungry` itself stays active.
    hungry.refresh = [&begging, &talking] { begging.setActive(!talking.active()); };
    Object& settled = group(alive);
    Object& idle = figure(settled, "raising/idle", motion::breathe());
    Object& working = figure(settled, "raising/working", dig);
    // `idle` is left active inside the hidden `settled`, so showing `settled` brings up the idle
    // hero without a further call.
    setActive({talking, settled, working}, false);
    return {alive, hungry, talking, settled, idle, working};
}

Object& addDeath(Scene& scene) {
    Object& death = group(scene.screen());
    // Moves the shared box from y 568 to 608 for the fainted hero alone.
    figure(death, "raising/fainted", motion::both(motion::breathe(3.2F), motion::popIn())).box.y += 40;
    Object& sheet = panel(death, {52, kSpeech.y - 6, 616, kSpeech.h + 16}, {color::panel, 28, 5, color::danger});
    sheet.motion = motion::easeIn();
    label(sheet, {24, 8, 340, 116}, "배가 고파 쓰러졌어요\n밥은 제때 챙겨 주세요", style::body.sized(28));
    // The destination is this scene's own name, so the new start goes through building the screen
    // again.
    leadTo(button(sheet, {376, 16, 220, 102}, "다시 시작", Look::main, "icons/repeat"), scene.name());
    death.hide();
    return death;
}

}  // namespace scenes::raising
