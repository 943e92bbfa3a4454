#pragma once

#include "host/bitmap.hpp"
#include "platform/elements.hpp"

namespace host {

/// The sprite as large as fits the size. Throws, naming the file, if it is missing or no picture.
Bitmap rasterise(const ui::Sprite& sprite, int width, int height);

/// The plate at that size; `zoom` is output pixels to one of the plate's own measures.
Bitmap rasterise(const ui::Plate& plate, int width, int height, float zoom);

}  // namespace host
