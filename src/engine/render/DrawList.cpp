#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The first pixel whose centre may lie at or after an edge, once the edge is snapped.
double firstReached(double edge) {
    return std::ceil(edge - 0.5 - DrawList::kCornerSnap);
}

/// The first pixel whose centre surely lies after it.
double firstBeyond(double edge) {
    return std::floor(edge - 0.5 + DrawList::kCornerSnap) + 1;
}

}  // namespace

Bounds Quad::extent() const {
    const auto& [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, top, right, bottom};
}

Bounds DrawList::pixelsReachedBy(const Bounds& area) {
    return {firstReached(area.xMin), firstReached(area.yMin), firstBeyond(area.xMax), firstBeyond(area.yMax)};
}

Bounds DrawList::pixelsWithin(const Bounds& area) {
    return {firstBeyond(area.xMin), firstBeyond(area.yMin), firstReached(area.xMax), firstReached(area.yMax)};
}

Bounds DrawList::pixelsTouchedBy(const Bounds& area) {
    return {std::floor(area.xMin) - 1, std::floor(area.yMin) - 1, std::ceil(area.xMax) + 1, std::ceil(area.yMax) + 1};
}

}  // namespace engine
