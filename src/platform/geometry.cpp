/*
 * Clips rectangles and combines, inverts and applies the affine maps used for placing and hit
 * testing.
 */
#include "platform/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Rect Rect::within(const Rect& bounds) const {
    const float left = std::max(x, bounds.x);
    const float top = std::max(y, bounds.y);
    // Rectangles that lie apart give size 0, not a negative one: 0 to 10 within 20 to 30 has width
    // max(0, 10 - 20).
    return {left, top, std::max(0.F, std::min(right(), bounds.right()) - left),
            std::max(0.F, std::min(bottom(), bounds.bottom()) - top)};
}

Affine Affine::operator*(const Affine& inner) const {
    const Vec2 origin = (*this)({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Affine Affine::inverse() const {
    const float area = a * d - b * c;
    // Undoes the shift first, then the rest. The area must not be 0.
    return Affine{d / area, -b / area, -c / area, a / area, 0, 0} * shift(-tx, -ty);
}

Rect Affine::bounds(const Rect& rect) const {
    // A quarter turn of a 4 by 2 box has |a| = 0 and |c| = 1, giving 2 by 4.
    return Rect::around((*this)(rect.centre()), std::abs(a) * rect.w + std::abs(c) * rect.h,
                        std::abs(b) * rect.w + std::abs(d) * rect.h);
}

Affine Affine::turn(float degrees) {
    if (degrees == 0) return {};
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    // As y points down, 90 degrees takes (1, 0) to (0, -1), which is up.
    return {std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle), 0, 0};
}

}  // namespace platform
