#pragma once

#include "platform/audio.hpp"
#include "scenes/kit/theme.hpp"

namespace kit {

/// An empty object as large as its parent, to switch several things at once.
Object& group(Object& parent);
/// Never shown: stands in for a display that a script writes and this screen does without.
Object& offstage(Scene& scene);

ui::Image& picture(Object& parent, Rect box, ui::Sprite sprite);
/// A plate that keeps touches from what lies beneath.
ui::Image& panel(Object& parent, Rect box, const ui::Plate& plate = plate::panel);
ui::Image& card(Object& parent, Rect box, const ui::Plate& plate = plate::card);
ui::Text& label(Object& parent, Rect box, std::string text, const Style& style = style::body);
/// A pill with an icon and, beside it, the text that is returned: at the far end, unless its style says left.
ui::Text& amount(Object& parent, Rect box, ui::Sprite icon, const Style& style = style::small,
                 const ui::Plate& plate = plate::well);

ui::Slider& bar(Object& parent, Rect box, Color fill);
/// A bar that shows whatever `share` gives, from 0 to 1.
ui::Slider& gauge(Object& parent, Rect box, Color fill, std::function<float()> share);
/// Rows go into its `content()`; leave 14 pixels free on the right for the scroll bar.
ui::ScrollList& list(Object& parent, Rect box);
ui::InputField& textField(Object& parent, Rect box, std::string hint);

/// Place `index`, from 0, of a grid whose first cell is `first`.
Rect cell(Rect first, int index, int columns, float gap = 8);

platform::AudioSource& sound(Scene& scene, std::string clip);

}  // namespace kit
