#pragma once

#include "scenes/kit/widgets.hpp"

namespace kit {

/// `main` is for the one action of a screen that stands out.
enum class Look { quiet, main, gem, done, danger };

struct Button : ui::Image {
    using Image::Image;
    ui::Text* caption = nullptr;
    ui::Image* icon = nullptr;
    ui::Text* price = nullptr;
};

/// The icon stands above the caption on a squarish button and beside it on a wide one; either may be empty.
/// Give it its operation with `onTap`.
Button& button(Object& parent, Rect box, std::string caption, Look look = Look::quiet, ui::Sprite icon = {});
/// A caption over a price with its currency's icon.
Button& priceButton(Object& parent, Rect box, std::string caption, ui::Sprite currency, std::string price,
                    Look look = Look::main);
/// A wide button with a large picture, a title (its caption) and a line about it (its price).
Button& doorButton(Object& parent, Rect box, ui::Sprite picture, std::string title, std::string about);

/// The experience dungeon's door. Its script greys it while it cools down, so it then goes dark behind the countdown.
/// A button that leaves its caption behind in a recess while it is hidden.
Button& switchedButton(Object& parent, Rect box, const std::string& caption, Look look, ui::Sprite icon = {});
Button& cooldownButton(Object& parent, Rect box, ui::Sprite icon = {});

/// Lets any object sink and darken while it is held.
void makePressable(Object& object);

/// Stands where a button was: "MAX", "보유중" and the like.
ui::Image& stateBadge(Object& parent, Rect box, std::string text, Color color = color::done);
/// Covers a control so that it cannot be pressed; a reason shows if there is one.
ui::Image& lockCover(Object& parent, Rect box, std::string reason = {});

}  // namespace kit
