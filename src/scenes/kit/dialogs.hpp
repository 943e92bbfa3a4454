#pragma once

#include "scenes/kit/buttons.hpp"

namespace kit {

struct Dialog {
    Object& root;  ///< show and hide this; it starts hidden
    Object& body;  ///< 640 wide
    ui::Text& title;
    Button& close;  ///< still needs its operation
};

/// A panel in the middle of a dimmed screen, in the overlay layer.
Dialog dialog(Scene& scene, std::string title, float bodyHeight);
/// A dialog whose only script opens it from `opener` and closes it.
Dialog simpleDialog(Scene& scene, Object& opener, std::string title, float bodyHeight);

/// A short message in the middle of the screen. It blocks nothing and takes the place of any earlier one.
Template popup(std::string message, ui::Sprite icon = "icons/info", std::string clip = {});
/// The popup for a purchase or an entry that is refused.
Template refusal(std::string message, ui::Sprite icon);

/// The hidden cover that a door shows while its scene loads.
Object& loadingCover(Scene& scene);

/// Tells the player something that waits for an answer.
void notice(Scene& scene, std::string message);

/// What plays in place of an advert.
Object& advertCard(Scene& scene, float seconds, platform::Operation skip, platform::Operation click);

}  // namespace kit
