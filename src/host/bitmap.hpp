#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/geometry.hpp"

struct SDL_Surface;

namespace host {

/// 0xAARRGGBB, the colours already multiplied by the alpha.
using Pixel = std::uint32_t;

Pixel toPixel(platform::Color color);

/// A picture in memory. A transparent border lies around it, so that sampling may reach a little past its edges.
class Bitmap {
public:
    static constexpr int kBorder = 2;
    /// Pixels after the last row, for loops that work on several at once.
    static constexpr int kSpare = 8;

    /// Where a row has anything to draw, and its longest run that needs no blending.
    struct Row {
        int first = 0, solidFirst = 0, solidEnd = 0, end = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height);
    /// Copies a surface with straight alpha, and frees it.
    static Bitmap take(SDL_Surface* surface);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return width_ + 2 * kBorder; }
    std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }
    Pixel* row(int y) { return pixels_.data() + offset(y); }
    const Pixel* row(int y) const { return pixels_.data() + offset(y); }

    /// Notes what each row holds; due after the pixels have changed and before they are drawn.
    void survey();
    const Row& runs(int y) const { return rows_[y]; }
    /// The part that is not transparent.
    platform::Rect inked() const { return inked_; }
    /// All but the last row and column, which rasterising may leave faint, if that is wholly opaque.
    platform::Rect solid() const { return solid_; }

    /// A surface over the same pixels, alpha ignored; the caller frees it.
    SDL_Surface* view();
    void savePng(const std::filesystem::path& file);

private:
    std::size_t offset(int y) const { return static_cast<std::size_t>(y + kBorder) * stride() + kBorder; }

    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
    std::vector<Row> rows_;
    platform::Rect inked_, solid_;
};

}  // namespace host
