#pragma once

#include "host/bitmap.hpp"

namespace host {

struct Paint {
    platform::Color tint{};  ///< multiplies each channel
    float flash = 0;         ///< 0 to 1, toward white
    platform::Rect clip{0, 0, 1e6F, 1e6F};
};

/// Draws `source` over `target`, its pixels placed by `place`. A plain shift is snapped to whole pixels and copied;
/// anything else is sampled bilinearly.
void blit(Bitmap& target, const Bitmap& source, const platform::Affine& place, const Paint& paint = {});

void fill(Bitmap& target, platform::Rect area, platform::Color color);

}  // namespace host
