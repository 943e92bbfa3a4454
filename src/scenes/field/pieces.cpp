/*
 * Supplies the building blocks that the field's sheets, monsters and bosses are put together from.
 * They return references to objects that the scene owns, so callers go on to fill, align or hide
 * what they get. Sheets and boss figures come back hidden and wait for a script to show them.
 */
#include "scenes/field/field.hpp"
#include "scenes/kit/monster_figure.hpp"
#include "scenes/kit/motion.hpp"
#include "state/conventions.hpp"

namespace scenes::field {

Sheet sheet(Scene& scene, std::string title, ui::Sprite icon) {
    Object& root = panel(scene.screen(), {12, 122, 696, 782}, {color::panel, 22, 5, color::raised});
    root.motion = motion::easeIn();
    root.hide();
    Object& head = root.add(Rect{0, 10, 696, kTouch});
    picture(head, {20, 14, 68, 68}, std::move(icon));
    label(head, {100, 12, 280, 72}, std::move(title), style::title.in(color::gold).left());
    Button& close = button(head, {586, 0, kTouch, kTouch}, "", Look::quiet, "icons/close");
    return {root, head, root.add(kSheetBody), close};
}

// Moves the old action into the new one before replacing it, so the rest of the operation is kept.
// `more` runs whatever the first action achieved; a caller that cares has to check for itself.
platform::Operation andThen(platform::Operation operation, std::function<void()> more) {
    operation.run = [first = std::move(operation.run), more = std::move(more)] {
        first();
        more();
    };
    return operation;
}

// Takes over the button's refresh and changes its colour alone. A dimmed button still passes on
// its taps.
void dimUnless(Button& button, std::function<bool()> affordable) {
    button.refresh = [&button, affordable = std::move(affordable)] { button.color = affordable() ? Color{} : kDimmed; };
}

// Asks for the foe again at each reading, because foes come and go. Without one the bar reads 0.
ui::Text& foeBar(Object& parent, std::function<const hunting::OlderFoe*()> foe) {
    return hitPointBar(parent, kFoeBar, [foe = std::move(foe)] {
        const hunting::OlderFoe* up = foe();
        return up ? up->shareLeft() : 0;
    });
}

ui::Text& namePlate(Object& parent, ui::Sprite icon) {
    ui::Text& name = amount(parent, {12, 286, 250, 48}, std::move(icon), style::heading.sized(26), plate::glass);
    name.align = ui::Align::centre;
    return name;
}

Object& bossFigure(Object& parent, ui::Sprite sprite) {
    const auto [root, body] = blankMonster(parent, state::kStrikePoint, 390);
    ui::Image& glow = picture(body, body.area(), "effects/rays");
    glow.color = color::danger.withAlpha(0.7F);
    glow.motion = motion::spin(14);
    picture(body, body.area(), std::move(sprite));
    root.hide();
    return root;
}

ui::Text& rewardLine(Object& parent, float top, ui::Sprite icon, Color tone) {
    ui::Text& line = amount(parent, {60, top, 520, 68}, std::move(icon), style::heading.in(tone));
    line.align = ui::Align::centre;
    return line;
}

}  // namespace scenes::field
