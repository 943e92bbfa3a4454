/*
 * Measures text, breaks it into lines at a size that fits its box, and draws the result into a
 * bitmap. layOut works in the text's own units and draw applies the zoom, so one layout serves at
 * every output size. Widths come from a face kept at one large size, while glyph bitmaps come from
 * a second face whose size and outline change as needed. Both results are cached, the glyphs up to
 * a byte limit.
 */
#include "host/font.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "host/assets.hpp"
#include "host/blit.hpp"
#include "platform/text.hpp"

namespace host {
namespace {

using platform::Affine;
using platform::Color;

constexpr int kMeasuringSize = 400;
constexpr float kLineHeight = 1.25F;
constexpr float kComfortableSize = 22;  // below this, a line would rather break than shrink
constexpr float kExtraWeight = 0.025F;
// breakLines tests for exactly this value and then skips measuring, so that only line feeds break
// the text.
constexpr float kUnlimited = 1e9F;
constexpr std::size_t kMostGlyphBytes = 8 << 20;
constexpr Color kOutlineColor = Color::hex(0x1E1B2E);

// With a room of 100 and a length of 40, start gives 0, centre 30 and the remaining alignment 60.
// A length beyond the room gives a negative offset.
float placed(ui::Align align, float room, float length) {
    return align == ui::Align::start ? 0 : (room - length) / (align == ui::Align::centre ? 2.F : 1.F);
}

int pixelsOf(float length) {
    return static_cast<int>(std::lround(length));
}

}  // namespace

// The measuring face must stay at kMeasuringSize, because advance divides by it; glyph resizes the
// drawing face alone.
struct Font::Faces {
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
    static Face open() {
        Face face(TTF_OpenFont(fontFile().c_str(), kMeasuringSize), &TTF_CloseFont);
        if (!face) throw std::runtime_error(fmt::format("cannot open {}: {}", fontFile().string(), TTF_GetError()));
        // Hinting would fit advances to the pixel grid of one size, but these are scaled to every
        // other size.
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }

    Face measuring = open();
    Face drawing = open();
    // Starts as 0 and 0. As draw asks for at least one pixel, the first glyph sets the face up.
    std::pair<int, int> drawingSizeAndOutline;
};

Font::Font() {
    TTF_Init();
    faces_ = std::make_unique<Faces>();
}

// The faces must be closed while SDL_ttf is still running, hence the reset before TTF_Quit.
Font::~Font() {
    faces_.reset();
    TTF_Quit();
}

float Font::advance(char32_t character) {
    const auto [entry, added] = advances_.try_emplace(character);
    if (added) {
        int pixels = 0;
        TTF_GlyphMetrics32(faces_->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // An advance of 200 pixels at size 400 is stored as 0.5, which makes 15 at size 30.
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

float Font::width(std::u32string_view characters) {
    float sum = 0;
    for (const char32_t character : characters) sum += advance(character);
    return sum;
}

// A long line breaks at its last blank, else after a comma or a syllable (with the marks that close it), else
// anywhere.
std::vector<std::u32string> Font::breakLines(std::u32string_view text, float longest) {
    std::vector<std::u32string> lines(1);
    for (const char32_t character : text) {
        if (character == U'\n') {
            lines.emplace_back();
            continue;
        }
        std::u32string& line = lines.back() += character;
        // A blank never triggers a break, so the last character here is no blank and any cut found
        // below has a character after it. The length test keeps size() - 2 from wrapping round.
        if (longest == kUnlimited || character == U' ' || line.size() < 2 || width(line) <= longest) continue;
        std::size_t cut = line.rfind(U' ');
        // `cut` is the last index that stays, or the blank to drop. A blank that would leave less
        // than a third of the width filled is passed over for a later comma or syllable.
        if (cut == std::u32string::npos || width(line.substr(0, cut)) < longest / 3) {
            cut = line.size() - 2;
            while (cut > 0 && line[cut] != U',' && line[cut] < U'가') --cut;
            if (cut == 0) cut = line.size() - 2;
            // Marks that close a word stay with it.
            constexpr std::u32string_view closing = U":;.!?%)";
            while (cut + 2 < line.size() && closing.find(line[cut + 1]) != closing.npos) ++cut;
        }
        // The rest is copied before the line is shortened, and pushed last because push_back may
        // move the strings that `line` refers to. "ab cd" cut at index 2 becomes "ab" and "cd",
        // without the blank.
        std::u32string rest = line.substr(line[cut + 1] == U' ' ? cut + 2 : cut + 1);
        line.erase(line[cut] == U' ' ? cut : cut + 1);
        lines.push_back(std::move(rest));
    }
    return lines;
}

TextLayout Font::layOut(const ui::Text& text) {
    const std::u32string characters = platform::decodeUtf8(text.text);
    std::vector<std::u32string> lines;
    float size = std::max(std::round(text.size), 1.F);
    // `longest` is in widths at size 1, hence the division of the box by the size. Each call
    // replaces `lines`, so after the loop they belong to the final size, even if that does not
    // fit. Three lines at size 20 are 2 * 25 + 20 = 70 high.
    const auto fits = [&](float longest) {
        lines = breakLines(characters, longest);
        return static_cast<float>(lines.size() - 1) * size * kLineHeight + size <= text.box.h &&
               std::ranges::all_of(lines, [&](const auto& line) { return width(line) * size <= text.box.w + 0.5F; });
    };
    while (!fits(text.wraps || size <= kComfortableSize ? text.box.w / size : kUnlimited) && size > kSmallestSize) {
        size -= size > 30 ? 2 : 1;
    }

    TextLayout layout{.lines = {}, .size = size, .bounds = {}};
    const float height = static_cast<float>(lines.size() - 1) * size * kLineHeight + size;
    float y = layout.bounds.y = placed(text.vertical, text.box.h, height);
    for (std::u32string& line : lines) {
        const float length = width(line) * size;
        // The length has to be measured before this line, which moves the characters away.
        layout.lines.push_back({std::move(line), {placed(text.align, text.box.w, length), y, length, size}});
        layout.bounds.w = std::max(layout.bounds.w, length);
        y += size * kLineHeight;
    }
    // The widest line sets the left edge, so the bounds enclose the others whatever the alignment.
    layout.bounds.x = placed(text.align, text.box.w, layout.bounds.w);
    layout.bounds.h = height;
    return layout;
}

// The reference is good until the next call, which may empty the cache. Emptying comes before the
// insertion, so the new entry survives it.
const Bitmap& Font::glyph(char32_t character, int pixels, int outline) {
    if (glyphBytes_ > kMostGlyphBytes) {
        glyphs_.clear();
        glyphBytes_ = 0;
    }
    const auto [entry, added] = glyphs_.try_emplace({character, pixels, outline});
    if (!added) return entry->second;

    TTF_Font* face = faces_->drawing.get();
    if (std::exchange(faces_->drawingSizeAndOutline, {pixels, outline}) != std::pair(pixels, outline)) {
        TTF_SetFontSize(face, pixels);
        TTF_SetFontOutline(face, outline);
    }
    // White lets the tint in draw give the colour, so one bitmap serves them all. If rendering
    // fails, the empty bitmap stays cached and is not tried again.
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255})) {
        entry->second = Bitmap::take(surface);
    }
    glyphBytes_ += entry->second.bytes();
    return entry->second;
}

Bitmap Font::draw(const TextLayout& layout, const ui::TextStyle& style, float zoom) {
    constexpr float kRise = 0.06F;  // the typeface leaves this much of its size empty above the syllables
    const platform::Rect area = layout.bounds.inset(-margin(layout));
    Bitmap bitmap(pixelsOf(area.w * zoom), pixelsOf(area.h * zoom));
    const int pixels = std::max(1, pixelsOf(layout.size * zoom));
    const auto drawGlyphs = [&](int outline, Color color) {
        for (const auto& [characters, box] : layout.lines) {
            float x = box.x - area.x;
            // An outlined glyph's bitmap is larger by the outline on each side; moving it back by
            // that much keeps the letter centred under its plain twin.
            const float y = (box.y - area.y - kRise * layout.size) * zoom - static_cast<float>(outline);
            for (const char32_t character : characters) {
                // Struck twice, a little apart: the typeface alone is too light for this game.
                for (const int aside : {0, pixelsOf(layout.size * zoom * kExtraWeight)}) {
                    // At zoom 1 the second strike lands 1 pixel to the right at size 40, and on
                    // the same spot at size 16.
                    const float left = x * zoom + static_cast<float>(aside - outline);
                    blit(bitmap, glyph(character, pixels, outline), Affine::shift(left, y), {.tint = color});
                }
                x += advance(character) * layout.size;
            }
        }
    };
    // The outline of the whole text goes down first, so that no letter's outline covers its
    // neighbour's face. At size 40 and zoom 1 it is 4 pixels, well within the margin of 12.
    if (style.outlined) drawGlyphs(std::max(1, pixelsOf((1 + layout.size * 0.075F) * zoom)), kOutlineColor);
    drawGlyphs(0, style.color.withAlpha(1));
    bitmap.survey();
    return bitmap;
}

}  // namespace host
