/*
 * Measures outlines, tests points against them, cuts them into triangles and builds rounded boxes.
 * The sign of a cross product tells on which side of an edge a point lies, and the sign of the
 * whole area tells which side is the inside, so triangulation takes outlines that run either way
 * round. Triangles hold indices, not points, and stay usable when the points are moved by
 * stretching.
 */
#include "engine/display/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace engine {
namespace {

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether a corner of the remaining outline can be cut off: it is convex, with no other point inside.
bool isEar(std::span<const Vec2> outline, std::span<const std::size_t> remaining, Triangle corner, double winding) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    const auto isWithin = [winding](Vec2 from, Vec2 to, Vec2 p) { return cross(to - from, p - from) * winding >= 0; };
    if (!isWithin(a, b, c)) return false;
    return std::ranges::none_of(remaining, [&](std::size_t index) {
        const Vec2 p = outline[index];
        // Points are compared by value, so the corner's own points, and others at the same spot,
        // do not block the cut.
        return p != a && p != b && p != c && isWithin(a, b, p) && isWithin(b, c, p) && isWithin(c, a, p);
    });
}

}  // namespace

Bounds boundsOf(std::span<const Vec2> points) {
    Bounds bounds = Bounds::around(points.front(), {});
    for (const Vec2 point : points) bounds = bounds.united(Bounds::around(point, {}));
    return bounds;
}

// Half the sum of the edges' cross products: the square (0,0), (1,0), (1,1), (0,1) adds up 0 + 1 +
// 1 + 0 and gives 1.
double signedArea(std::span<const Vec2> outline) {
    double sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) sum += cross(outline[i], outline[(i + 1) % outline.size()]);
    return sum / 2;
}

bool encloses(std::span<const Vec2> outline, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counts the edges crossed to the right of the point; an odd number means inside. Level
        // edges are skipped here, so the division below is never by zero, and a vertex at the
        // point's own height is not counted twice.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) isInside = !isInside;
    }
    return isInside;
}

std::vector<Triangle> triangulate(std::span<const Vec2> outline) {
    const double winding = signedArea(outline);
    std::vector<std::size_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<Triangle> triangles;
    // Ends with two points left, or with fewer triangles when a full round finds no ear.
    for (std::size_t at = 0; remaining.size() >= 3 && at < remaining.size();) {
        const std::size_t count = remaining.size();
        const Triangle corner{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        if (isEar(outline, remaining, corner, winding)) {
            triangles.push_back(corner);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
            // The cut may have turned an earlier corner into an ear.
            at = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

void appendRoundedBox(std::vector<Vec2>& outline, const Bounds& box, Vec2 radii, double pixelsPerUnit) {
    // A chord strays about r (angle ^ 2) / 8 from its arc; this many keep that near a tenth of a pixel.
    const double radiusInPixels = std::fmax(std::max(radii.x, radii.y) * pixelsPerUnit, 0);
    // A radius of 16 pixels gives 7 chords to a corner.
    const int chords = static_cast<int>(std::clamp(std::ceil(1.75 * std::sqrt(radiusInPixels)), 1.0, 64.0));

    const Bounds centers{box.xMin + radii.x, box.yMin + radii.y, box.xMax - radii.x, box.yMax - radii.y};
    constexpr Vec2 kCorners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of the arc are included; the straight sides are the edges between one corner's
        // last point and the next one's first.
        for (int chord = 0; chord <= chords; ++chord) {
            const double angle = (corner + static_cast<double>(chord) / chords) * std::numbers::pi / 2;
            outline.push_back(centers.pointAt(kCorners[corner]) +
                              Vec2{std::cos(angle) * radii.x, std::sin(angle) * radii.y});
        }
    }
}

}  // namespace engine
