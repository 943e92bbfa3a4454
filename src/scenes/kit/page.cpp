/*
 * Builds the frame that menu scenes share: backdrop, music, currency bar and header. `page` puts
 * them together in that order, and each part can also be had alone. The currency texts start empty
 * and are filled by the script that `liveCurrencyBar` attaches to the bar's root.
 */
#include "scenes/kit/page.hpp"

#include "hub/title.hpp"

namespace kit {
namespace {

/// An empty purse is written as its unit alone; this stands a zero before it.
ui::Text& withZero(ui::Text& text) {
    constexpr float kDigitWidth = 16;
    // The zero takes the text's own box and style, so it stands exactly where the first digit
    // would.
    Object& zero = label(*text.parent(), text.box, "0", Style{text});
    text.refresh = [&text, &zero] {
        zero.setActive(!text.text.empty() && text.text.find_first_of("0123456789") == std::string::npos);
        // The shift is counted from the zero's box, which stays put, so repeated refreshes don't
        // push the text further.
        text.box.x = zero.box.x + (zero.active() ? kDigitWidth : 0);
    };
    return text;
}

}  // namespace

ui::Image& backdrop(Scene& scene, ui::Sprite sprite) {
    return picture(scene.backdrop(), platform::kScreen, std::move(sprite));
}

Object& music(Scene& scene, std::string clip) {
    using platform::AudioSource;
    return scene.attach<AudioSource>(std::move(clip), AudioSource::Kind::musicWhileShown).object();
}

CurrencyBar currencyBar(Scene& scene) {
    Object& root = panel(scene.screen(), {0, 0, 720, kCurrencyBarHeight}, {color::panel});
    card(root, {0, kCurrencyBarHeight - 4, 720, 4}, {color::ink});
    const auto pill = [&](Rect box, ui::Sprite icon, Color tone) -> ui::Text& {
        // The left alignment is needed by `withZero`, which makes room by moving the text's left
        // edge.
        return withZero(amount(root, box, std::move(icon), style::body.in(tone).left()));
    };
    return {root,
            {.골드 = pill({6, 6, 470, 48}, "icons/gold", color::gold),
             .보석 = pill({6, 59, 232, 48}, "icons/gem", color::gem),
             .보스티켓 = pill({244, 59, 232, 48}, "icons/ticket", color::ticket),
             .환생보석 = pill({482, 59, 232, 48}, "icons/rebirth_gem", color::rebirth),
             .골드스타 = pill({482, 6, 232, 48}, "icons/gold_bar", color::gold)}};
}

Object& liveCurrencyBar(Scene& scene) {
    const CurrencyBar made = currencyBar(scene);
    made.root.attach<hub::메인상단UI>(made.texts);
    return made.root;
}

void leadTo(Object& control, std::string sceneName) {
    auto& script = control.attach<hub::씬전환>({});
    control.onTap(OPERATION(script, changescene, std::move(sceneName)));
}

ui::Text& header(Scene& scene, float top, std::string title, std::string backTo) {
    leadTo(button(scene.screen(), {12, top, kTouch, kTouch}, "", Look::quiet, "icons/back"), std::move(backTo));
    // The ribbon is 76 high against the button's 96, so 10 more at the top centres it on the
    // button. It ends at 570 of 720.
    Object& ribbon = card(scene.screen(), {150, top + 10, 420, 76}, {color::panel, 38, 5, color::ink, 6});
    return label(ribbon, {24, 6, 372, 58}, std::move(title), style::title);
}

ui::Text& page(Scene& scene, ui::Sprite backdropSprite, std::string title, std::string backTo) {
    backdrop(scene, std::move(backdropSprite));
    music(scene);
    liveCurrencyBar(scene);
    // The header starts at 116 + 8 = 124 and its button ends at 220, which leaves a gap of 8 above
    // `kPageBody` at 228.
    return header(scene, kCurrencyBarHeight + 8, std::move(title), std::move(backTo));
}

}  // namespace kit
