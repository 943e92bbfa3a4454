/*
 * Makes the raising screen's readouts: hunger, clock, quest card and the signs for the hero's
 * needs. Each function builds its card and either returns the texts that a script will write or,
 * for the clock, attaches the script itself. Numbers that can be read from `DataController` are
 * kept up to date by a refresh instead.
 */
#include "scenes/kit/motion.hpp"
#include "scenes/raising/parts.hpp"
#include "side/care.hpp"
#include "side/clock.hpp"
#include "side/quests.hpp"

namespace scenes::raising {

using namespace kit;
using side::gamefile;

Hunger addHunger(Scene& scene) {
    Object& sheet = card(scene.screen(), {12, kPageBody.y, 508, 124}, plate::panel);
    Object& bowl = picture(sheet, {18, 22, 80, 80}, "icons/food");
    ui::Slider& hunger = bar(sheet, {110, 14, 382, 36}, color::ticket);
    // The bar starts from the first values of `gamefile`, so it is filled before the care script
    // exists.
    hunger.maxValue = gamefile::kFirstCapacity;
    hunger.setValue(gamefile::kFirstHungerSeconds);
    // The bowl rocks as a warning while the value lies between 0 and 15, both excluded: at 14 it
    // moves, at 15 or at 0 the pose is left alone. It reads the slider itself, so whatever sets
    // the bar also starts and stops the warning.
    bowl.motion = [&hunger](platform::Pose& pose, float age) {
        if (hunger.value() > 0 && hunger.value() < 15) pose.rotation = 10 * motion::wave(age, 0.25F);
    };
    return {hunger, label(sheet, {118, 52, 370, 62}, "", style::small.left())};
}

void addClock(Scene& scene) {
    Object& sheet = card(scene.screen(), {528, kPageBody.y, 180, 124}, plate::panel);
    picture(sheet, {12, 28, 66, 66}, "icons/sun").motion = motion::pulse(0.06F, 2);
    // The larger text is `시간timer2`, at y 18 to 74; `시간timer` is the small line right under it.
    scene.attach<side::시간타이머>({.시간timer = label(sheet, {78, 74, 92, 32}, "", style::note),
                                    .시간timer2 = label(sheet, {78, 18, 92, 56}, "", style::heading.sized(36))});
}

ui::Text& addQuest(Scene& scene) {
    Object& sheet = card(scene.screen(), {12, 360, 696, 128}, plate::panel);
    sheet.motion = motion::easeIn();
    picture(sheet, {20, 12, 40, 40}, "icons/flag");
    ui::Text& step = label(sheet, {68, 12, 260, 40}, "", style::heading.sized(26).left());
    ui::Text& count = label(sheet, {340, 12, 332, 40}, "", style::note.right());
    // Step and count are rebuilt from the saved state here. The description is not: it starts
    // empty and is returned for the care script to fill.
    sheet.refresh = [&] {
        step.text = fmt::format("퀘스트 {}/{}", DataController.퀘스트, side::kLastQuest);
        count.text = fmt::format("운동횟수 {}회", DataController.운동횟수);
    };
    return label(sheet, {24, 52, 652, 64}, "", style::body.sized(24).left());
}

ui::Text& addNeed(Object& parent, float x, ui::Sprite icon, std::string words) {
    Object& sign = card(parent, {x, 640, 140, 140}, {color::text, 32, 5, color::danger});
    sign.motion = motion::both(motion::popIn(), motion::bob(6, 1.2F));
    picture(sign, {30, 12, 80, 80}, std::move(icon));
    // Hides the whole sign, while the returned text stays reachable. A caller gets from it to the
    // sign through `parent()`, so the label must remain a direct child.
    sign.hide();
    return label(sign, {10, 94, 120, 34}, std::move(words), style::small.in(color::ink));
}

}  // namespace scenes::raising
