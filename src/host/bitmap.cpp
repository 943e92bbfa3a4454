/*
 * Builds and describes pictures in premultiplied pixels. take() brings in a surface, premultiplies
 * it and calls survey(), whose row runs and rectangles tell where the picture is blank or opaque.
 * Writing through row() does not refresh them, so survey() has to follow such changes.
 */
#include "host/bitmap.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host {
namespace {

Pixel premultiplied(Pixel straight) {
    const Pixel alpha = straight >> 24;
    if (alpha == 255) return straight;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. At alpha
    // 0 each channel becomes 0, so a clear pixel is 0 as a whole, which surveyRow() tests for.
    const auto channel = [&](int shift) { return ((straight >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

platform::Rect between(int left, int top, int right, int bottom) {
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

Bitmap::Row surveyRow(const Pixel* pixels, int width) {
    Bitmap::Row row{.end = width};
    while (row.end > 0 && pixels[row.end - 1] == 0) --row.end;
    while (row.first < row.end && pixels[row.first] == 0) ++row.first;
    row.solidFirst = row.solidEnd = row.first;
    // Going on to x == end closes a run that touches the end. Alphas 0, 128, 255, 255, 100, 255,
    // 0, 0 give first 1, solid 2 to 4 and end 6, ends exclusive. Of equally long runs the first
    // stays.
    for (int x = row.first, runFirst = x; x <= row.end; ++x) {
        if (x < row.end && pixels[x] >> 24 == 255) continue;
        if (x - runFirst > row.solidEnd - row.solidFirst) row = {row.first, runFirst, x, row.end};
        runFirst = x + 1;
    }
    return row;
}

}  // namespace

Pixel toPixel(platform::Color color) {
    const auto level = [](float value) { return static_cast<Pixel>(std::lround(std::clamp(value, 0.F, 1.F) * 255)); };
    return premultiplied(level(color.a) << 24 | level(color.r) << 16 | level(color.g) << 8 | level(color.b));
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(stride()) * (height + 2 * kBorder) + kSpare) {}

Bitmap Bitmap::take(SDL_Surface* surface) {
    Bitmap bitmap(surface->w, surface->h);
    // Writing from row(0) with the full stride leaves the border at zero.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), bitmap.stride() * static_cast<int>(sizeof(Pixel)));
    SDL_FreeSurface(surface);
    std::ranges::transform(bitmap.pixels_, bitmap.pixels_.begin(), premultiplied);
    bitmap.survey();
    return bitmap;
}

void Bitmap::survey() {
    rows_.resize(height_);
    bool solid = true;
    int left = width_, right = 0, top = height_, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        const Row& runs = rows_[y] = surveyRow(row(y), width_);
        solid &= y == height_ - 1 || (runs.solidFirst == 0 && runs.solidEnd >= width_ - 1);
        if (runs.first == runs.end) continue;
        left = std::min(left, runs.first);
        right = std::max(right, runs.end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // In a blank picture left stays at the width and right at 0, which gives the empty rectangle.
    inked_ = left < right ? between(left, top, right, bottom) : platform::Rect{};
    solid_ = solid ? between(0, 0, width_ - 1, height_ - 1) : platform::Rect{};
}

SDL_Surface* Bitmap::view() {
    // The surface borrows the pixels, so the bitmap must outlive it.
    return SDL_CreateRGBSurfaceWithFormatFrom(row(0), width_, height_, 32, stride() * static_cast<int>(sizeof(Pixel)),
                                              SDL_PIXELFORMAT_RGB888);
}

void Bitmap::savePng(const std::filesystem::path& file) {
    SDL_Surface* surface = view();
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    // Freed before the throw, so that a failed save does not leak it.
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
}

}  // namespace host
