#pragma once

#include "host/bitmap.hpp"

/// The inner loops of drawing: each blends one run of pixels over a row.
namespace host {

/// A tint and a flash as factors in 256.
struct Shading {
    Shading(platform::Color tint, float toWhite);
    bool plain() const { return blueRed == 0x1000100 && greenAlpha == 0x1000100 && flash == 0; }

    std::uint32_t blueRed, greenAlpha;
    std::uint16_t flash;
};

/// A walk through a bitmap, in 16.16 fixed point. It must stay within a pixel of the bitmap.
struct Walk {
    std::int32_t u, v, du, dv;
};

void fillSpan(Pixel* to, Pixel pixel, int length);
void blendSpan(Pixel* to, const Pixel* from, int length, Shading shading);
/// Samples bilinearly along the walk.
void sampleSpan(Pixel* to, const Bitmap& source, Walk walk, int length, Shading shading);

}  // namespace host
