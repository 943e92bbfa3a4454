#pragma once

#include "hub/currency_bars.hpp"
#include "scenes/kit/dialogs.hpp"

namespace kit {

inline constexpr float kCurrencyBarHeight = 116;
/// What a page leaves free below its currencies and its header.
inline constexpr Rect kPageBody{12, 228, 696, 1040};

ui::Image& backdrop(Scene& scene, ui::Sprite sprite);
/// Music for as long as the returned object is shown.
Object& music(Scene& scene, std::string clip = "sounds/music_field");

struct CurrencyBar {
    Object& root;
    hub::CurrencyTexts texts;
};
/// The bar along the top; a script must be given its texts.
CurrencyBar currencyBar(Scene& scene);
/// The bar, rewritten every frame.
Object& liveCurrencyBar(Scene& scene);

/// Makes a control lead to a scene.
void leadTo(Object& control, std::string sceneName);

/// A back button and, beside it, the title that is returned. To their right there is room for one more button.
ui::Text& header(Scene& scene, float top, std::string title, std::string backTo);

/// The frame of a menu: backdrop, music, live currencies and a header. Returns the title.
ui::Text& page(Scene& scene, ui::Sprite backdropSprite, std::string title, std::string backTo = "main");

}  // namespace kit
