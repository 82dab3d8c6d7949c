/*
 * Works on three levels: the body functions loop over the parts, and the part functions pass the
 * vertices on or treat a part without any as a circle. Bodies come in by value, so a caller's list
 * changes only if it is moved in. Mass is area times density, so `setBodyMass` reaches its goal
 * through the densities alone.
 */
#include "wfkit/Core/WFGeometryAndPhysics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace wfkit::WFGeometryAndPhysics {

void translateShape(Shape& shape, double dx, double dy) {
    for (engine::Vec2& vertex : shape) vertex += {dx, dy};
}

void translatePart(Part& part, double dx, double dy) {
    translateShape(part.shape, dx, dy);
}

Parts translateBody(double dx, double dy, Parts parts) {
    for (Part& part : parts) translatePart(part, dx, dy);
    return parts;
}

void scaleShapeDimensions(Shape& shape, double sx, double sy) {
    for (engine::Vec2& vertex : shape) vertex = {vertex.x * sx, vertex.y * sy};
    // One negative factor mirrors the shape and turns its winding round; two amount to half a turn
    // and keep it, hence the test of the product.
    if (sx * sy < 0) std::ranges::reverse(shape);
}

void scalePartDimensions(Part& part, double sx, double sy, double sr) {
    if (!part.shape.empty()) {
        scaleShapeDimensions(part.shape, sx, sy);
    } else if (part.radius) {
        *part.radius *= std::abs(sr);
    }
}

Parts scaleBodyDimensions(double sx, double sy, double sr, Parts parts) {
    for (Part& part : parts) scalePartDimensions(part, sx, sy, sr);
    return parts;
}

double getShapeArea(const Shape& shape) {
    double twice = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const engine::Vec2 from = shape[i], to = shape[(i + 1) % shape.size()];
        // The unit square (0,0), (1,0), (1,1), (0,1) sums to -2, the reverse order to 2; both give
        // area 1.
        twice += (from.x + to.x) * (from.y - to.y);
    }
    return std::abs(twice) / 2;
}

double getPartArea(const Part& part) {
    const double radius = part.radius.value_or(0);
    return part.shape.empty() ? std::numbers::pi * radius * radius : getShapeArea(part.shape);
}

double getBodyArea(const Parts& parts) {
    return std::transform_reduce(parts.begin(), parts.end(), 0.0, std::plus(), getPartArea);
}

void scalePartDensity(Part& part, double factor) {
    part.density *= factor;
}

Parts scaleBodyDensity(double factor, Parts parts) {
    for (Part& part : parts) scalePartDensity(part, factor);
    return parts;
}

double getPartMass(const Part& part) {
    return getPartArea(part) * part.density;
}

double getBodyMass(const Parts& parts) {
    return std::transform_reduce(parts.begin(), parts.end(), 0.0, std::plus(), getPartMass);
}

Parts setBodyMass(double mass, Parts parts) {
    const double present = getBodyMass(parts);
    engine::require(present > 0, "ERROR : WFGeometryAndPhysics : setBodyMass - the parts have no mass");
    // Parts of mass 2 and 6 set to 4 get the factor 0.5 and weigh 1 and 3.
    return scaleBodyDensity(mass / present, std::move(parts));
}

}  // namespace wfkit::WFGeometryAndPhysics
