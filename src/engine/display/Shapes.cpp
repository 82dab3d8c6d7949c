/*
 * Draws figures by turning each into an outline in local coordinates and passing it to `paint`,
 * which fills it and then strokes it. Outlines are worked out from the present bounds at every
 * draw, so a change of size or anchor needs no further call. Polygons keep their vertices as
 * fractions of their box, and their triangles as indices that stay good at any size. Lines have no
 * fill and go straight to the canvas.
 */
#include "engine/display/Shapes.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

Size sizeAround(const std::vector<Vec2>& vertices) {
    require(vertices.size() >= 3, "ERROR : Polygon - it takes at least three vertices");
    return boundsOf(vertices).size();
}

// A flat outline has a box without width or height; its fractions become 0 instead of a division
// by zero.
double fraction(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

}  // namespace

Shape::Shape(Runtime& runtime, Size size) : Painted(runtime), size_(size) {}

void Shape::paint(Canvas& canvas, std::span<const Vec2> outline, std::span<const Triangle> triangles) const {
    canvas.fill(outline, triangles,
                {.tint = {fillColor, brightness},
                 .box = anchored(size_),
                 .gradient = gradient ? &*gradient : nullptr,
                 .pattern = repeatingFill && repeatingFill->sheet ? &*repeatingFill : nullptr});
    // Stroked after the fill, so the inner half of the line covers the fill's edge.
    canvas.stroke(outline, {.color = strokeColor, .width = strokeWidth, .isClosed = true});
}

Rect::Rect(Runtime& runtime, Size size, double radius) : Shape(runtime, size), cornerRadius(radius) {}

void Rect::draw(Canvas& canvas) const {
    const Bounds box = *localBounds();
    // A radius of 30 on a box of 100 x 40 is cut to 20, where the rounded corners meet.
    const double radius = std::min({cornerRadius, box.width() / 2, box.height() / 2});
    if (radius > 0) {
        paint(canvas, canvas.roundedBox(box, {radius, radius}));
    } else {
        const Vec2 corners[] = {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
        paint(canvas, corners);
    }
}

Circle::Circle(Runtime& runtime, double radius) : Shape(runtime, {2 * radius, 2 * radius}) {}

bool Circle::hitTest(Vec2 local) const {
    // Avoids dividing by zero below; a circle without area takes no touches.
    if (width() <= 0 || height() <= 0) return false;
    const Vec2 offset = local - localBounds()->center();
    // Dividing by the size turns an ellipse into a circle of diameter 1. In a box of 40 x 20, the
    // offset (10, 5) becomes (0.25, 0.25), about 0.35 long, and is inside.
    return Vec2{offset.x / width(), offset.y / height()}.length() <= 0.5;
}

void Circle::draw(Canvas& canvas) const {
    paint(canvas, canvas.roundedBox(*localBounds(), {width() / 2, height() / 2}));
}

Polygon::Polygon(Runtime& runtime, std::vector<Vec2> vertices)
    : Shape(runtime, sizeAround(vertices)), vertices_(std::move(vertices)), triangles_(triangulate(vertices_)) {
    const Bounds box = boundsOf(vertices_);
    for (Vec2& vertex : vertices_) {
        // With vertices from x = 10 to x = 30, one at 15 is stored as 0.25.
        vertex = {fraction(vertex.x - box.xMin, box.width()), fraction(vertex.y - box.yMin, box.height())};
    }
}

const std::vector<Vec2>& Polygon::placedVertices() const {
    const Bounds box = *localBounds();
    // The buffer is reused by touches and draws alike, so the returned reference holds these
    // points only until the next call.
    placed_.clear();
    for (const Vec2 vertex : vertices_) placed_.push_back(box.pointAt(vertex));
    return placed_;
}

bool Polygon::hitTest(Vec2 local) const {
    return encloses(placedVertices(), local);
}

void Polygon::draw(Canvas& canvas) const {
    paint(canvas, placedVertices(), triangles_);
}

Line::Line(Runtime& runtime, std::vector<Vec2> points) : DisplayObject(runtime), points_(std::move(points)) {}

std::optional<Bounds> Line::localBounds() const {
    // `boundsOf` reads the first point, so it must not be given an empty list.
    if (points_.empty()) return std::nullopt;
    return boundsOf(points_);
}

void Line::draw(Canvas& canvas) const {
    canvas.stroke(points_, {.color = strokeColor, .width = strokeWidth});
}

}  // namespace engine
