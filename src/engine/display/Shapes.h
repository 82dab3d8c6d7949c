/// Filled and outlined figures. Each is white, without an outline and anchored at its centre until told otherwise.
#pragma once

#include <span>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Outline.h"

namespace engine {

struct ImageSheet;

struct Gradient {
    enum class Direction { kDown, kUp, kLeft, kRight };
    Color from;
    Color to;
    Direction direction = Direction::kDown;
};

/// A sheet's frame repeated over a shape.
struct RepeatingFill {
    std::shared_ptr<const ImageSheet> sheet;
    int frame = 1;
    /// Of one repetition, in content units.
    Size tileSize;
    /// In repetitions. A positive offset moves the pattern left or up.
    Vec2 offset;
};

/// What every leaf of the tree has: a colour, which fills a shape or a text and tints a picture.
class Painted : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    Color fillColor = kWhite;
    /// The brightness filter: added to red, green and blue, from -1 to 1.
    double brightness = 0;
};

class Shape : public Painted {
public:
    Color strokeColor = kWhite;
    /// Centred on the edge, and not counted in the bounds.
    double strokeWidth = 0;
    /// Both are multiplied by `fillColor`.
    std::optional<Gradient> gradient;
    std::optional<RepeatingFill> repeatingFill;

    Size size() const override { return size_; }
    void setSize(Size size) override { size_ = size; }
    std::optional<Bounds> localBounds() const override { return anchored(size_); }

protected:
    Shape(Runtime& runtime, Size size);

    /// Fills and strokes the outline; without `triangles` it must be convex.
    void paint(Canvas& canvas, std::span<const Vec2> outline, std::span<const Triangle> triangles = {}) const;

private:
    Size size_;
};

class Rect : public Shape {
public:
    Rect(Runtime& runtime, Size size, double radius = 0);

    double cornerRadius = 0;

    void draw(Canvas& canvas) const override;
};

class Circle : public Shape {
public:
    Circle(Runtime& runtime, double radius);

    bool hitTest(Vec2 local) const override;
    void draw(Canvas& canvas) const override;
};

/// Any outline that does not cross itself. The box around the vertices is what is anchored.
class Polygon : public Shape {
public:
    Polygon(Runtime& runtime, std::vector<Vec2> vertices);

    bool hitTest(Vec2 local) const override;
    void draw(Canvas& canvas) const override;

private:
    /// The vertices stretched over the bounds.
    const std::vector<Vec2>& placedVertices() const;

    /// As fractions of the box around them.
    std::vector<Vec2> vertices_;
    std::vector<Triangle> triangles_;
    mutable std::vector<Vec2> placed_;
};

/// An open stroke through points in local coordinates; the anchor means nothing.
class Line : public DisplayObject {
public:
    Line(Runtime& runtime, std::vector<Vec2> points);

    Color strokeColor = kWhite;
    double strokeWidth = 1;

    void append(Vec2 point) { points_.push_back(point); }
    std::optional<Bounds> localBounds() const override;
    void draw(Canvas& canvas) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
