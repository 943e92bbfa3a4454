/*
 * Draws pictures and plain rectangles into a bitmap, within its edges and the clip. blit() drops
 * what is out of sight or squeezed nearly flat, then picks copyShifted() for what amounts to a
 * shift and sample() for the rest; both leave blending to the span functions. The source's
 * surveyed runs and ink bound the loops, so it must have been surveyed since its last change.
 */
#include "host/blit.hpp"

#include <algorithm>
#include <cmath>

#include "host/spans.hpp"

namespace host {
namespace {

using platform::Affine;
using platform::Rect;

// A rounded pixel area, right and bottom exclusive: 10.4 to 20.6 becomes columns 10 to 20. Without
// width or height, bottom equals top, so that a loop over the rows does nothing.
struct Bounds {
    int left, top, right, bottom;

    Bounds(const Bitmap& target, Rect area) {
        area = area.within({0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())});
        left = static_cast<int>(std::lround(area.x));
        top = static_cast<int>(std::lround(area.y));
        right = area.w > 0 ? static_cast<int>(std::lround(area.right())) : left;
        bottom = area.h > 0 && area.w > 0 ? static_cast<int>(std::lround(area.bottom())) : top;
    }
};

void copyShifted(Bitmap& target, const Bitmap& source, int dx, int dy, const Paint& paint) {
    const Bounds clip(target, paint.clip);
    const Shading shading(paint.tint, paint.flash);
    for (int y = std::max(clip.top, dy); y < std::min(clip.bottom, dy + source.height()); ++y) {
        const Bitmap::Row& runs = source.runs(y - dy);
        const int first = std::max(runs.first, clip.left - dx);
        const int end = std::min(runs.end, clip.right - dx);
        if (first >= end) continue;
        // These are source columns. With runs 1, 2, 4, 6, dx 5 and a clip from 8, first is 3:
        // column 3 is copied to 8, and columns 4 and 5 are blended. A tint or flash empties the
        // solid part, so the first blend takes the whole span.
        const int solidFirst = shading.plain() ? std::clamp(runs.solidFirst, first, end) : end;
        const int solidEnd = std::clamp(runs.solidEnd, solidFirst, end);
        Pixel* to = target.row(y);
        const Pixel* from = source.row(y - dy);
        if (first < solidFirst) blendSpan(to + (dx + first), from + first, solidFirst - first, shading);
        std::copy(from + solidFirst, from + solidEnd, to + (dx + solidFirst));
        if (solidEnd < end) blendSpan(to + (dx + solidEnd), from + solidEnd, end - solidEnd, shading);
    }
}

/// Narrows [first, last] to the x for which `start + x * step` lies in [low, high].
void keepInside(float start, float step, float low, float high, float& first, float& last) {
    // A value that hardly changes along the row is inside for the whole range or for none of it,
    // and its step is too small to divide by.
    if (std::abs(step) < 1e-6F) {
        if (start < low || start > high) last = first - 1;
        return;
    }
    const float a = (low - start) / step;
    const float b = (high - start) / step;
    // A negative step swaps the two ends, hence min and max. Start 2, step 0.5 and limits 0 to 10
    // give -4 and 16.
    first = std::max(first, std::min(a, b));
    last = std::min(last, std::max(a, b));
}

/// How far the ink reaches in the two rows that a height falls between.
Rect inkAround(const Bitmap& source, float y) {
    const Bitmap::Row& upper = source.runs(std::clamp(static_cast<int>(y), 0, source.height() - 1));
    const Bitmap::Row& lower = source.runs(std::clamp(static_cast<int>(y) + 1, 0, source.height() - 1));
    // A blank row has first 0, which would stretch the ink to the left edge, so the other row's
    // value is taken.
    const int first = std::min(upper.end > 0 ? upper.first : lower.first, lower.end > 0 ? lower.first : upper.first);
    return {static_cast<float>(first), y, static_cast<float>(std::max(upper.end, lower.end) - first), 2};
}

void sample(Bitmap& target, const Bitmap& source, const Affine& place, const Paint& paint) {
    constexpr float kOne = 65536;
    const Rect inked = source.inked();
    const Bounds clip(target, place.bounds(inked.inset(-1)).within(paint.clip));
    // The half shifts make pixel centres correspond: at double size, target column 0 reads source
    // (0 + 0.5) / 2 - 0.5 = -0.25.
    const Affine back = Affine::shift(-0.5, -0.5) * place.inverse() * Affine::shift(0.5, 0.5);
    const Shading shading(paint.tint, paint.flash);
    for (int y = clip.top; y < clip.bottom; ++y) {
        const platform::Vec2 start = back({0, static_cast<float>(y)});
        auto first = static_cast<float>(clip.left);
        auto last = static_cast<float>(clip.right - 1);
        keepInside(start.y, back.b, inked.y - 1, inked.bottom(), first, last);
        if (first > last) continue;
        const Rect ink = back.b == 0 ? inkAround(source, start.y) : inked;
        keepInside(start.x, back.a, ink.x - 1, ink.right(), first, last);
        // Only whole columns are drawn: 2.3 to 5.7 becomes 3, 4 and 5. Rounding up can pass last,
        // so the range is tested again.
        first = std::ceil(first);
        if (first > last) continue;
        const auto fixed = [](float value) { return static_cast<std::int32_t>(value * kOne); };
        const Walk walk{fixed(start.x + first * back.a), fixed(start.y + first * back.b), fixed(back.a), fixed(back.b)};
        sampleSpan(target.row(y) + static_cast<int>(first), source, walk, static_cast<int>(last - first) + 1, shading);
    }
}

}  // namespace

void blit(Bitmap& target, const Bitmap& source, const Affine& place, const Paint& paint) {
    const Rect inked = source.inked();
    const Rect reach = place.bounds(inked);
    // Written as a negation so that NaN counts as thin too; sample() needs an invertible
    // placement.
    const bool thin = !(std::hypot(place.a, place.b) > 0.01F && std::hypot(place.c, place.d) > 0.01F &&
                        std::abs(place.a * place.d - place.b * place.c) > 1e-4F);
    const Bounds seen(target, reach.within(paint.clip));
    if (thin || !std::isfinite(reach.x + reach.y) || seen.top >= seen.bottom) return;

    // Estimates, in pixels, how far the placement strays from a plain shift across the ink. Ink of
    // 100 by 50 at scale 1.002 gives 0.2 + 0.1 = 0.3 and is copied; at 1.01 it gives 1.5 and is
    // sampled.
    const float distortion =
        (std::abs(place.a - 1) + std::abs(place.b)) * inked.w + (std::abs(place.c) + std::abs(place.d - 1)) * inked.h;
    if (distortion < 0.5F) {
        copyShifted(target, source, static_cast<int>(std::lround(reach.x - inked.x)),
                    static_cast<int>(std::lround(reach.y - inked.y)), paint);
    } else {
        sample(target, source, place, paint);
    }
}

void fill(Bitmap& target, Rect area, platform::Color color) {
    const Bounds bounds(target, area);
    const Pixel pixel = toPixel(color);
    const int width = bounds.right - bounds.left;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        Pixel* row = target.row(y) + bounds.left;
        if (pixel >> 24 != 255) {
            fillSpan(row, pixel, width);
        } else if (y == bounds.top) {
            std::fill_n(row, width, pixel);
        } else {
            std::copy_n(target.row(bounds.top) + bounds.left, width, row);  // several times faster than filling
        }
    }
}

}  // namespace host
