#include "host/blit.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

// The inner loops are built twice, and the wider one is used where the processor has it.
#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define WIDE_LOOPS [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define WIDE_LOOPS
#endif

namespace host {
namespace {

using platform::Affine;
using platform::Rect;

constexpr int kBatch = 8;
using Pixels = std::uint32_t __attribute__((vector_size(kBatch * 4)));
using Lanes = std::uint16_t __attribute__((vector_size(kBatch * 4)));

/// A batch of pixels with each channel widened to 16 bits, so that it can be multiplied by up to 256.
struct Batch {
    Lanes blueRed, greenAlpha;

    explicit Batch(const Pixels& pixels) : blueRed((Lanes)pixels & 255), greenAlpha((Lanes)pixels >> 8) {}
    void store(Pixel* to, int count) const {
        const Lanes packed = blueRed | greenAlpha << 8;
        std::memcpy(to, &packed, count * sizeof(Pixel));
    }
    static Batch load(const Pixel* from, int count) {
        Pixels pixels{};
        std::memcpy(&pixels, from, count * sizeof(Pixel));
        return Batch(pixels);
    }
    /// Moves toward `other` by `weight` in 256.
    void mix(const Batch& other, const Lanes& weight) {
        blueRed = (blueRed * (256 - weight) + other.blueRed * weight) >> 8;
        greenAlpha = (greenAlpha * (256 - weight) + other.greenAlpha * weight) >> 8;
    }
    void spreadAlpha(Lanes& alpha) const {
        alpha = (Lanes)((Pixels)greenAlpha >> 16 | ((Pixels)greenAlpha & 0xFFFF0000));
    }
    void drawOver(Pixel* to, int count) {
        Lanes alpha;
        spreadAlpha(alpha);
        const Lanes through = 256 - alpha - (alpha >> 7);
        const Batch below = load(to, count);
        blueRed += (below.blueRed * through) >> 8;
        greenAlpha += (below.greenAlpha * through) >> 8;
        store(to, count);
    }
};

/// A Paint as factors in 256.
struct Shading {
    std::uint32_t blueRed, greenAlpha;
    std::uint16_t flash;

    explicit Shading(const Paint& paint)
        : blueRed(factor(paint.tint.b, paint.tint.a) | factor(paint.tint.r, paint.tint.a) << 16),
          greenAlpha(factor(paint.tint.g, paint.tint.a) | factor(1, paint.tint.a) << 16),
          flash(static_cast<std::uint16_t>(factor(paint.flash, 1))) {}
    static std::uint32_t factor(float level, float alpha) {
        return static_cast<std::uint32_t>(std::clamp(level, 0.F, 1.F) * std::clamp(alpha, 0.F, 1.F) * 256);
    }
    bool plain() const { return blueRed == 0x1000100 && greenAlpha == 0x1000100 && flash == 0; }
    void apply(Batch& batch) const {
        batch.blueRed = (batch.blueRed * (Lanes)(Pixels{} + blueRed)) >> 8;
        batch.greenAlpha = (batch.greenAlpha * (Lanes)(Pixels{} + greenAlpha)) >> 8;
        if (flash == 0) return;
        Batch white = batch;
        batch.spreadAlpha(white.blueRed);
        white.greenAlpha = white.blueRed;
        batch.mix(white, Lanes{} + flash);
    }
};

/// Runs `step(x, count)` over a span; all but the last have a full batch, which the compiler can rely on.
void inBatches(int length, auto step) {
    int x = 0;
    for (; x + kBatch <= length; x += kBatch) step(x, kBatch);
    if (x < length) step(x, length - x);
}

WIDE_LOOPS void blendSpan(Pixel* to, const Pixel* from, int length, const Shading shading) {
    inBatches(length, [&](int x, int count) {
        Batch batch = Batch::load(from + x, count);
        shading.apply(batch);
        batch.drawOver(to + x, count);
    });
}

WIDE_LOOPS void fillSpan(Pixel* to, Pixel pixel, int length) {
    inBatches(length, [&](int x, int count) { Batch(Pixels{} + pixel).drawOver(to + x, count); });
}

/// A walk through the source, in 16.16 fixed point.
struct Walk {
    std::int32_t u, v, du, dv;
};

WIDE_LOOPS void sampleSpan(Pixel* to, const Bitmap& source, const Walk walk, int length, const Shading shading) {
    using Pairs = std::uint64_t __attribute__((vector_size(kBatch * 4)));
    using Steps = std::int32_t __attribute__((vector_size(kBatch * 4)));
    const Pixel* origin = source.row(0);
    const int stride = source.stride();
    inBatches(length, [&](int x, int count) {
        Steps along = Steps{0, 1, 2, 3, 4, 5, 6, 7} + x;
        along = along < length ? along : length - 1;
        const Steps u = walk.u + along * walk.du;
        const Steps v = walk.v + along * walk.dv;
        const Steps at = (v >> 16) * stride + (u >> 16);
        const auto across = (Lanes)((u >> 8 & 255) * 0x10001);
        const auto sampleRow = [&](const Pixel* row) {
            const auto pair = [&](int i) {  // a pixel and its right-hand neighbour in one read
                std::uint64_t both = 0;
                std::memcpy(&both, row + at[i], sizeof both);
                return both;
            };
            const auto low = (Pixels)Pairs{pair(0), pair(1), pair(4), pair(5)};
            const auto high = (Pixels)Pairs{pair(2), pair(3), pair(6), pair(7)};
            Batch left(__builtin_shufflevector(low, high, 0, 2, 8, 10, 4, 6, 12, 14));
            left.mix(Batch(__builtin_shufflevector(low, high, 1, 3, 9, 11, 5, 7, 13, 15)), across);
            return left;
        };
        Batch batch = sampleRow(origin);
        batch.mix(sampleRow(origin + stride), (Lanes)((v >> 8 & 255) * 0x10001));
        shading.apply(batch);
        batch.drawOver(to + x, count);
    });
}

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
    const Shading shading(paint);
    for (int y = std::max(clip.top, dy); y < std::min(clip.bottom, dy + source.height()); ++y) {
        const Bitmap::Row& runs = source.runs(y - dy);
        const int first = std::max(runs.first, clip.left - dx);
        const int end = std::min(runs.end, clip.right - dx);
        if (first >= end) continue;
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
    if (std::abs(step) < 1e-6F) {
        if (start < low || start > high) last = first - 1;
        return;
    }
    const float a = (low - start) / step;
    const float b = (high - start) / step;
    first = std::max(first, std::min(a, b));
    last = std::min(last, std::max(a, b));
}

void sample(Bitmap& target, const Bitmap& source, const Affine& place, const Paint& paint) {
    constexpr float kOne = 65536;
    const Rect inked = source.inked();
    const Bounds clip(target, place.bounds(inked.inset(-1)).within(paint.clip));
    const Affine back = Affine::shift(-0.5, -0.5) * place.inverse() * Affine::shift(0.5, 0.5);
    const Shading shading(paint);
    for (int y = clip.top; y < clip.bottom; ++y) {
        const platform::Vec2 start = back({0, static_cast<float>(y)});
        auto first = static_cast<float>(clip.left);
        auto last = static_cast<float>(clip.right - 1);
        keepInside(start.x, back.a, inked.x - 1, inked.right(), first, last);
        keepInside(start.y, back.b, inked.y - 1, inked.bottom(), first, last);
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
    const bool thin = !(std::hypot(place.a, place.b) > 0.01F && std::hypot(place.c, place.d) > 0.01F &&
                        std::abs(place.a * place.d - place.b * place.c) > 1e-4F);
    const Bounds seen(target, reach.within(paint.clip));
    if (thin || !std::isfinite(reach.x + reach.y) || seen.top >= seen.bottom) return;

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
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        Pixel* row = target.row(y) + bounds.left;
        if (pixel >> 24 == 255) {
            std::fill_n(row, bounds.right - bounds.left, pixel);
        } else {
            fillSpan(row, pixel, bounds.right - bounds.left);
        }
    }
}

}  // namespace host
