/*
 * Stacks headings and rows down a scrolling list. nextPlace hands out boxes and moves a running
 * bottom edge, so the order of calls is the order on screen.
 */
#include "scenes/developer/control_list.hpp"

namespace scenes::developer {

using namespace kit;

// The rows keep no reference to the ControlList, so it may be a local of the function that builds
// the page.
ControlList::ControlList(Object& parent, Rect box) : content_(list(parent, box).content()) {}

Rect ControlList::nextPlace(float height) {
    const Rect place{0, bottom_, content_.box.w - 14, height};
    bottom_ += height + 6;
    return place;
}

void ControlList::heading(std::string text) {
    label(content_, nextPlace(56).inset(8), std::move(text), style::heading.left());
}

Object& ControlList::blankRow() {
    return card(content_, nextPlace(kTouch + 16));
}

Rect ControlList::addButtons(Object& row, const std::vector<Action>& actions) {
    constexpr float kWidth = 116, kGap = 6;
    // Two buttons in a row 600 wide start at 600 - 2 - 2 * 122 = 354, and the room returned runs
    // from 18 to 346. Cells wrap after four, so four is the limit.
    const float left = row.box.w - 2 - static_cast<float>(actions.size()) * (kWidth + kGap);
    for (int place = 0; const auto& [caption, operation, look] : actions) {
        Button& made = button(row, cell({left, 6, kWidth, kTouch}, place++, 4, kGap), caption, look);
        made.caption->size = 24;
        made.onTap(operation);
    }
    return {18, 8, left - 26, kTouch - 4};
}

void ControlList::row(std::string name, std::function<std::string()> value, const std::vector<Action>& actions) {
    Object& made = blankRow();
    const Rect room = addButtons(made, actions);
    label(made, {room.x, room.y, room.w, 42}, std::move(name), style::body.left());
    ui::Text& text = label(made, {room.x, room.y + 42, room.w, room.h - 42}, "", style::note.left());
    text.refresh = [&text, value = std::move(value)] { text.text = value(); };
}

// Keeps a reference to the property, which must outlive the row.
void ControlList::row(std::string name, const state::Property& value, const std::vector<Action>& actions) {
    row(
        std::move(name), [&value] { return value.text(); }, actions);
}

}  // namespace scenes::developer
