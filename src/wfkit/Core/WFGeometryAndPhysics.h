/// Moves, scales and weighs the descriptions of physics bodies. A shape or a part is changed in place; a body, which is
/// a list of parts, is given back changed.
#pragma once

#include <vector>

#include "engine/physics/Physics.h"

namespace wfkit::WFGeometryAndPhysics {

using Shape = std::vector<engine::Vec2>;
/// One without a shape is a circle.
using Part = engine::Fixture;
using Parts = std::vector<Part>;

void translateShape(Shape& shape, double dx, double dy);
/// A circle stays where it is.
void translatePart(Part& part, double dx, double dy);
Parts translateBody(double dx, double dy, Parts parts);

/// A mirrored shape keeps its winding.
void scaleShapeDimensions(Shape& shape, double sx, double sy);
/// `sr` scales a circle.
void scalePartDimensions(Part& part, double sx, double sy, double sr);
Parts scaleBodyDimensions(double sx, double sy, double sr, Parts parts);

double getShapeArea(const Shape& shape);
double getPartArea(const Part& part);
double getBodyArea(const Parts& parts);

void scalePartDensity(Part& part, double factor);
Parts scaleBodyDensity(double factor, Parts parts);
double getPartMass(const Part& part);
double getBodyMass(const Parts& parts);
/// Scales all densities alike. Throws when the parts weigh nothing.
Parts setBodyMass(double mass, Parts parts);

}  // namespace wfkit::WFGeometryAndPhysics
