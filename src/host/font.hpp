#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/bitmap.hpp"
#include "platform/elements.hpp"

namespace host {

/// A text broken into lines at the size that fits its box. Measures are screen pixels from the box's corner.
struct TextLayout {
    struct Line {
        std::u32string characters;
        platform::Rect box;
    };
    std::vector<Line> lines;
    float size = 0;
    platform::Rect bounds;
};

/// Lays out and draws text from glyphs that are rasterised once.
class Font {
public:
    static constexpr float kSmallestSize = 16;

    Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    TextLayout layOut(const ui::Text& text);
    /// The text at `zoom`; the bitmap reaches `margin(layout)` beyond the layout's bounds on every side.
    Bitmap draw(const TextLayout& layout, const ui::TextStyle& style, float zoom);
    static float margin(const TextLayout& layout) { return layout.size * 0.3F; }

private:
    struct Faces;

    /// The width of a character at size 1.
    float advance(char32_t character);
    float width(std::u32string_view characters);
    std::vector<std::u32string> breakLines(std::u32string_view text, float longest);
    const Bitmap& glyph(char32_t character, int pixels, int outline);

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::tuple<char32_t, int, int>, Bitmap> glyphs_;
    std::size_t glyphBytes_ = 0;
};

}  // namespace host
