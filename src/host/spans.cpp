#include "host/spans.hpp"

#include <algorithm>
#include <cstring>

// The loops are built twice, and the wider one is used where the processor has it.
#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define WIDE_LOOPS [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define WIDE_LOOPS
#endif

namespace host {
namespace {

constexpr int kBatch = 8;
using Pixels = std::uint32_t __attribute__((vector_size(kBatch * 4)));
using Steps = std::int32_t __attribute__((vector_size(kBatch * 4)));
using Lanes = std::uint16_t __attribute__((vector_size(kBatch * 4)));
using Pairs = std::uint64_t __attribute__((vector_size(kBatch * 4)));

Pixels load(const Pixel* from) {
    Pixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

/// Eight pixels with each channel widened to 16 bits, so that it can be multiplied by up to 256.
struct Batch {
    Lanes blueRed, greenAlpha;

    explicit Batch(const Pixels& pixels) : blueRed((Lanes)pixels & 255), greenAlpha((Lanes)pixels >> 8) {}
    Lanes alpha() const { return (Lanes)((Pixels)greenAlpha >> 16 | ((Pixels)greenAlpha & 0xFFFF0000)); }

    /// Moves toward `other` by `weight` in 256.
    void mix(const Batch& other, const Lanes& weight) {
        blueRed = (blueRed * (256 - weight) + other.blueRed * weight) >> 8;
        greenAlpha = (greenAlpha * (256 - weight) + other.greenAlpha * weight) >> 8;
    }

    void shade(const Shading& shading) {
        if (shading.plain()) return;
        blueRed = (blueRed * (Lanes)(Pixels{} + shading.blueRed)) >> 8;
        greenAlpha = (greenAlpha * (Lanes)(Pixels{} + shading.greenAlpha)) >> 8;
        if (shading.flash == 0) return;
        Batch white = *this;
        white.blueRed = white.greenAlpha = alpha();
        mix(white, Lanes{} + shading.flash);
    }

    /// All eight pixels are read and written; those from `count` on are left as they were.
    void drawOver(Pixel* to, int count) const {
        const Pixels before = load(to);
        const Batch below(before);
        const Lanes through = 256 - alpha() - (alpha() >> 7);
        auto after = (Pixels)((blueRed + ((below.blueRed * through) >> 8)) |
                              (greenAlpha + ((below.greenAlpha * through) >> 8)) << 8);
        if (count < kBatch) after = Steps{0, 1, 2, 3, 4, 5, 6, 7} < count ? after : before;
        std::memcpy(to, &after, sizeof after);
    }
};

static_assert(Bitmap::kSpare >= kBatch, "a span's last batch may reach past the last row");

/// Runs `step(x, count)` over a span; all but the last have a full batch, which the compiler can rely on.
void inBatches(int length, auto step) {
    int x = 0;
    for (; x + kBatch <= length; x += kBatch) step(x, kBatch);
    if (x < length) step(x, length - x);
}

std::uint32_t factor(float level, float alpha) {
    return static_cast<std::uint32_t>(std::clamp(level, 0.F, 1.F) * std::clamp(alpha, 0.F, 1.F) * 256);
}

/// The fraction of a fixed-point coordinate, as a weight for both halves of its pixel.
Lanes weightOf(const Steps& coordinate) {
    const Steps fraction = coordinate >> 8 & 255;
    return (Lanes)(fraction | fraction << 16);
}

/// Eight pixels from anywhere, each mixed with its right-hand neighbour.
Batch gather(const Pixel* row, const Steps& at, const Lanes& across) {
    const auto pair = [&](int i) {
        std::uint64_t both = 0;
        std::memcpy(&both, row + at[i], sizeof both);
        return both;
    };
    const auto low = (Pixels)Pairs{pair(0), pair(1), pair(4), pair(5)};
    const auto high = (Pixels)Pairs{pair(2), pair(3), pair(6), pair(7)};
    Batch left(__builtin_shufflevector(low, high, 0, 2, 8, 10, 4, 6, 12, 14));
    left.mix(Batch(__builtin_shufflevector(low, high, 1, 3, 9, 11, 5, 7, 13, 15)), across);
    return left;
}

/// The same for eight pixels that lie side by side.
Batch neighbours(const Pixel* first, const Lanes& across) {
    Batch left(load(first));
    left.mix(Batch(load(first + 1)), across);
    return left;
}

}  // namespace

Shading::Shading(platform::Color tint, float toWhite)
    : blueRed(factor(tint.b, tint.a) | factor(tint.r, tint.a) << 16),
      greenAlpha(factor(tint.g, tint.a) | factor(1, tint.a) << 16),
      flash(static_cast<std::uint16_t>(factor(toWhite, 1))) {}

WIDE_LOOPS void fillSpan(Pixel* to, Pixel pixel, int length) {
    inBatches(length, [&](int x, int count) { Batch(Pixels{} + pixel).drawOver(to + x, count); });
}

WIDE_LOOPS void blendSpan(Pixel* to, const Pixel* from, int length, Shading shading) {
    inBatches(length, [&](int x, int count) {
        Batch batch(load(from + x));
        batch.shade(shading);
        batch.drawOver(to + x, count);
    });
}

WIDE_LOOPS void sampleSpan(Pixel* to, const Bitmap& source, Walk walk, int length, Shading shading) {
    const Pixel* origin = source.row(0);
    const int stride = source.stride();
    inBatches(length, [&](int x, int count) {
        Steps along = Steps{0, 1, 2, 3, 4, 5, 6, 7} + x;
        if (count < kBatch) along = along < length ? along : length - 1;
        const Steps u = walk.u + along * walk.du;
        const Steps v = walk.v + along * walk.dv;
        const Steps at = (v >> 16) * stride + (u >> 16);
        // A figure that only breathes or flinches mostly steps one pixel at a time.
        const bool inStep = walk.dv == 0 && at[kBatch - 1] - at[0] == kBatch - 1 && count == kBatch;
        const auto row = [&](const Pixel* start) {
            return inStep ? neighbours(start + at[0], weightOf(u)) : gather(start, at, weightOf(u));
        };
        Batch batch = row(origin);
        batch.mix(row(origin + stride), weightOf(v));
        batch.shade(shading);
        batch.drawOver(to + x, count);
    });
}

}  // namespace host
