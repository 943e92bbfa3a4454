/*
 * Builds the round shortcut buttons at the sides of the hub and their claim dots. `icon` and
 * `caption` are set to the parts inside the button, where other code can read them.
 */
#include "scenes/hub/panels.hpp"
#include "scenes/kit/motion.hpp"

namespace scenes::village {

using namespace kit;

Button& shortcut(Object& parent, Side side, int row, std::string caption, ui::Sprite icon) {
    const Rect first{side == Side::left ? 8.F : 608.F, 128, 104, 116};
    auto& made = parent.add<Button>(cell(first, row, 1), ui::Sprite{});
    makePressable(made);
    card(made, {4, 0, 96, 96}, {color::text.withAlpha(0.9F), 48, 4, color::ink});
    made.icon = &picture(made, {19, 13, 66, 66}, std::move(icon));
    Object& ribbon = card(made, {6, 82, 92, 32}, {color::ink, 16});
    made.caption = &label(ribbon, ribbon.area(), std::move(caption), style::small);
    return made;
}

Object& claimDot(Button& button) {
    Object& dot = card(button, {72, 0, 30, 30}, {color::danger, 15, 4, color::ink});
    dot.motion = motion::pulse(0.15F);
    return dot;
}

// The dot is made once, when the lambda is created; later refreshes only switch it. This takes
// over the button's `refresh`, so the button can't have another.
void claimDot(Button& button, bool (*claimable)()) {
    button.refresh = [&dot = claimDot(button), claimable] { dot.setActive(claimable()); };
}

}  // namespace scenes::village
