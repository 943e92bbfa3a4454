/*
 * Turns sprites and plates into bitmaps of a given pixel size. Sprites are SVG files drawn by
 * SDL_image; plates are computed pixel by pixel from the distance to rounded rectangles, which
 * also smooths their edges.
 */
#include "host/rasterise.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/assets.hpp"

namespace host {
namespace {

using platform::Color;
using platform::Rect;
using platform::Vec2;

/// How much of the pixel at `point` a rounded rectangle covers.
float coverage(Vec2 point, const Rect& rect, float radius) {
    // The inner max keeps the upper bound from falling below zero, as std::clamp requires. A
    // negative radius becomes a square corner.
    radius = std::clamp(radius, 0.F, std::max(0.F, std::min(rect.w, rect.h) / 2));
    const float dx = std::abs(point.x - rect.centre().x) - rect.w / 2 + radius;
    const float dy = std::abs(point.y - rect.centre().y) - rect.h / 2 + radius;
    // The distance to the edge is negative inside. A pixel centred on the edge is half covered,
    // and one half a pixel further in fully.
    const float distance = (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy)) - radius;
    return std::clamp(0.5F - distance, 0.F, 1.F);
}

Pixel platePixel(const ui::Plate& plate, Vec2 point, const Rect& whole, float zoom) {
    // Taking the outline off the radius keeps the inner and outer curves concentric.
    const float radius = (plate.radius - plate.outline) * zoom;
    const Rect inside = whole.inset(plate.outline * zoom);
    const Rect face{inside.x, inside.y, inside.w, inside.h - plate.lip * zoom};

    Color color = plate.fill;
    if (plate.gloss) {
        const Rect shine{face.x + 4 * zoom, face.y + 4 * zoom, face.w - 8 * zoom, face.h * 0.45F - 4 * zoom};
        color = color.mixed(Color{}, 0.14F * coverage(point, shine, radius - 4 * zoom));
    }
    if (plate.lip > 0) color = color.mixed(Color::hex(0x24123F), 0.36F * (1 - coverage(point, face, radius)));
    // Mixed in after gloss and lip, so the outline covers both.
    if (plate.outline > 0) {
        const float edge = 1 - coverage(point, inside, radius);
        color = color.mixed(plate.outlineColor, edge).withAlpha(std::lerp(color.a, plate.outlineColor.a, edge));
    }
    return toPixel(color.withAlpha(color.a * coverage(point, whole, plate.radius * zoom)));
}

}  // namespace

Bitmap rasterise(const ui::Sprite& sprite, int width, int height) {
    const auto file = artFile(sprite);
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* surface = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether or not a picture came of
    // it.
    if (stream) SDL_RWclose(stream);
    if (!surface) throw std::runtime_error(fmt::format("cannot draw {}: {}", file.string(), IMG_GetError()));
    return Bitmap::take(surface);
}

Bitmap rasterise(const ui::Plate& plate, int width, int height, float zoom) {
    Bitmap bitmap(width, height);
    const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Between the corners a row does not change, and its right half mirrors its left.
    const int corner = std::min((width + 1) / 2, static_cast<int>((plate.radius + plate.outline + 6) * zoom) + 2);
    for (int y = 0; y < height; ++y) {
        Pixel* row = bitmap.row(y);
        for (int x = 0; x < corner; ++x) {
            const Vec2 point{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            row[x] = row[width - 1 - x] = platePixel(plate, point, whole, zoom);
        }
        // At width 200 and corner 20, 20 pixels are computed, 20 mirrored and the 160 between
        // filled. Where the halves already meet, nothing is left to fill.
        if (2 * corner < width) std::fill(row + corner, row + width - corner, row[corner - 1]);
    }
    bitmap.survey();
    return bitmap;
}

}  // namespace host
