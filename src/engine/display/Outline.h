/// The geometry of outlines: lists of points, closed by an edge from the last to the first.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Three indices into an outline.
using Triangle = std::array<std::size_t, 3>;

/// Of at least one point.
Bounds boundsOf(std::span<const Vec2> points);
/// Positive when the outline runs clockwise on the screen.
double signedArea(std::span<const Vec2> outline);
bool encloses(std::span<const Vec2> outline, Vec2 point);
/// Of an outline that does not cross itself.
std::vector<Triangle> triangulate(std::span<const Vec2> outline);

/// Appends a box with elliptic corners, clockwise, in as many points as look round at this scale.
void appendRoundedBox(std::vector<Vec2>& outline, const Bounds& box, Vec2 radii, double pixelsPerUnit);

}  // namespace engine
