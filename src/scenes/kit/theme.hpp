#pragma once

#include "state/prelude.hpp"

/// The game's colours, plates and text styles.
namespace kit {

namespace color {
inline constexpr Color ink = Color::hex(0x1E1B2E);
inline constexpr Color panel = Color::hex(0x2B2745);
inline constexpr Color card = Color::hex(0x3D3763);
inline constexpr Color raised = Color::hex(0x5B5299);
inline constexpr Color text = Color::hex(0xFFF8E7);
inline constexpr Color secondary = Color::hex(0xC9C3E6);
inline constexpr Color gold = Color::hex(0xFFC83D);
inline constexpr Color gem = Color::hex(0x5FD4F4);
inline constexpr Color ticket = Color::hex(0xFF8A5B);
inline constexpr Color rebirth = Color::hex(0xC99BFF);
inline constexpr Color done = Color::hex(0x7BE07B);
inline constexpr Color danger = Color::hex(0xFF6B6B);
/// Tints a button that cannot be paid for yet: plainly dimmed, its dark caption still easy to read.
inline constexpr Color unaffordable = Color::grey(0.74F);
}  // namespace color

namespace plate {
inline constexpr ui::Plate panel{color::panel, 28, 5, color::ink};
inline constexpr ui::Plate card{color::card, 20, 3, color::ink, 4};
/// A recess in a panel or a card.
inline constexpr ui::Plate well{color::ink, 18};
/// For text that stands over art.
inline constexpr ui::Plate glass{color::ink.withAlpha(0.82F), 22};
/// Marks the chosen one among cards.
inline constexpr ui::Plate chosen{color::gold.withAlpha(0), 20, 6, color::gold};
}  // namespace plate

/// A text style, varied by chaining: `style::body.left().in(color::gold)`.
struct Style : ui::TextStyle {
private:
    // Defined ahead of its callers, so that every compiler can evaluate a chain at compile time.
    constexpr Style with(auto member, auto value) const {
        Style varied = *this;
        varied.*member = value;
        return varied;
    }

public:
    constexpr Style in(Color to) const { return with(&Style::color, to); }
    constexpr Style sized(float to) const { return with(&Style::size, to); }
    constexpr Style left() const { return with(&Style::align, ui::Align::start); }
    constexpr Style right() const { return with(&Style::align, ui::Align::end); }
    constexpr Style top() const { return with(&Style::vertical, ui::Align::start); }
    constexpr Style wrapping() const { return with(&Style::wraps, true); }
    /// For text that stands over art.
    constexpr Style outline() const { return with(&Style::outlined, true); }
};

namespace style {
inline constexpr Style title{{.size = 40, .color = color::text, .outlined = true}};
inline constexpr Style heading{{.size = 30, .color = color::gold}};
inline constexpr Style body{{.size = 26, .color = color::text}};
inline constexpr Style small{{.size = 22, .color = color::text}};
inline constexpr Style note{{.size = 22, .color = color::secondary}};
}  // namespace style

/// The side of the smallest touch area.
inline constexpr float kTouch = 96;

}  // namespace kit
