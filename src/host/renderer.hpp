#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/blit.hpp"
#include "host/font.hpp"
#include "platform/scene.hpp"

namespace host {

/// Draws a scene into memory, on the processor alone, so that a window and a screenshot show the same pixels.
/// Pictures, plates and labels are rasterised at the output size on first use and kept while there is room.
class Renderer {
public:
    /// The whole screen, `width` pixels wide. The picture is good until the next call.
    Bitmap& draw(platform::Scene& scene, int width = static_cast<int>(platform::kScreen.w));

    Font& font() { return font_; }
    /// Where a text's letters lie on the screen, motion aside.
    static platform::Rect lettersOf(const ui::Text& text, const TextLayout& layout);

private:
    struct Cached {
        Bitmap bitmap;
        platform::Vec2 corner;  ///< screen pixels from the element's own corner
        std::uint64_t lastDrawn = 0;
    };
    /// One thing to draw: a bitmap, or without one the clip filled with the tint.
    struct Stroke {
        const Bitmap* bitmap;
        platform::Affine place;
        Paint paint;
    };

    void collect(const platform::Object& object, platform::Affine toCanvas, Paint paint);
    void collectImage(const ui::Image& image, const platform::Affine& toCanvas, Paint paint);
    void collectText(const ui::Text& text, platform::Affine toCanvas, Paint paint);
    const Cached& cached(auto make);
    void add(const Cached& picture, const platform::Affine& toCanvas, const Paint& paint);
    bool coversCanvas(const Stroke& stroke) const;
    void trimCache();

    Font font_;
    Bitmap canvas_;
    float zoom_ = 1;
    std::vector<Stroke> strokes_;
    std::unordered_map<std::string, Cached> cache_;
    std::string key_;
    std::size_t cachedBytes_ = 0;
    std::uint64_t drawCount_ = 0;
};

}  // namespace host
