/// Points, rectangles, colours and affine transforms. Lengths are content units, y points down, angles are degrees
/// clockwise.
#pragma once

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;

    double length() const;
    Vec2 rotated(double degrees) const;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Bounds around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 center() const { return pointAt({0.5, 0.5}); }
    /// The point that an anchor names: (0, 0) is the top left corner, (1, 1) the bottom right.
    constexpr Vec2 pointAt(Vec2 anchor) const { return {xMin + anchor.x * width(), yMin + anchor.y * height()}; }
    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    /// Also true where an edge is at no number.
    constexpr bool isEmpty() const { return !(xMin < xMax && yMin < yMax); }
    constexpr bool overlaps(const Bounds& other) const {
        return xMin < other.xMax && other.xMin < xMax && yMin < other.yMax && other.yMin < yMax;
    }
    /// Edges count as inside.
    constexpr bool encloses(const Bounds& other) const {
        return xMin <= other.xMin && yMin <= other.yMin && xMax >= other.xMax && yMax >= other.yMax;
    }
    Bounds united(const Bounds& other) const;
    /// Empty where they do not overlap. An edge of this at no number stays so.
    Bounds intersected(const Bounds& other) const;
    bool operator==(const Bounds&) const = default;
};

/// Components run from 0 to 1 and are not premultiplied.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color gray(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color fromBytes(double red, double green, double blue, double alpha = 255) {
        return {red / 255, green / 255, blue / 255, alpha / 255};
    }
    /// This colour at 0, `other` at 1.
    constexpr Color mixed(const Color& other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then rotates, then moves.
    static Transform of(Vec2 position, double degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the transformed one.
    Bounds apply(const Bounds& bounds) const;
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    constexpr bool isInvertible() const { return a * d != b * c; }
    /// A transform that cannot be inverted gives one that maps everything to the origin.
    Transform inverse() const;
};

}  // namespace engine
