#pragma once

#include <cstdint>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

/// A place in the world, in units: x to the right, y up. Depth is kept but neither drawn nor touched.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
    Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    Vec3& operator+=(Vec3 other) { return *this = *this + other; }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
    Rect inset(float by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    Rect within(const Rect& bounds) const;
    static constexpr Rect around(Vec2 centre, float w, float h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }
};

/// The screen that every scene is laid out on, in pixels: x to the right, y down.
inline constexpr Rect kScreen{0, 0, 720, 1280};
inline constexpr float kPixelsPerUnit = 140;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color mixed(Color to, float by) const {
        return {r + (to.r - r) * by, g + (to.g - g) * by, b + (to.b - b) * by, a};
    }
    static constexpr Color grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color hex(std::uint32_t rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 255) / 255; };
        return {channel(16), channel(8), channel(0)};
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const;
    Affine inverse() const;
    Rect bounds(const Rect& rect) const;
    static Affine shift(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine stretch(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    /// Anticlockwise as seen on the screen.
    static Affine turn(float degrees);
};

}  // namespace platform
