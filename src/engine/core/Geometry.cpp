/*
 * Does the out-of-line arithmetic for vectors, rectangles and affine transforms. Rotation goes
 * through a matrix built by `Transform::of`, so vectors and transforms share one angle convention.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

double Vec2::length() const {
    return std::hypot(x, y);
}

Vec2 Vec2::rotated(double degrees) const {
    return Transform::of({}, degrees).apply(*this);
}

Bounds Bounds::united(const Bounds& other) const {
    return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
            std::max(yMax, other.yMax)};
}

// Operand order matters: std::max and std::min return their first argument when a comparison with
// NaN fails, so this rectangle's NaN edge survives.
Bounds Bounds::intersected(const Bounds& other) const {
    return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
            std::min(yMax, other.yMax)};
}

Transform Transform::of(Vec2 position, double degrees, Vec2 scale) {
    // Skips the trigonometry and keeps the off-diagonal terms exactly zero.
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Bounds Transform::apply(const Bounds& bounds) const {
    // Absolute values keep the extents positive under rotation or mirroring: a 4 by 2 box turned
    // 90 degrees becomes 2 by 4.
    const Size size{std::abs(a * bounds.width()) + std::abs(c * bounds.height()),
                    std::abs(b * bounds.width()) + std::abs(d * bounds.height())};
    return Bounds::around(apply(bounds.center()), size);
}

Transform Transform::inverse() const {
    if (!isInvertible()) return {0, 0, 0, 0, 0, 0};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
