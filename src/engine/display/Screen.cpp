/*
 * Fits the content area to a surface, then maps between that surface's pixels and content units.
 * `fit` settles the scale and the visible area once; `viewport` and `toContent` take the surface's
 * size on each call, so they also work for a surface of another size.
 */
#include "engine/display/Screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr double kSquarestShape = 4.0 / 3;
constexpr double kLongestShape = 16.0 / 9;

/// The largest size of a supported shape that fits on the surface.
Size usableArea(Size pixels) {
    const bool isLandscape = pixels.width > pixels.height;
    const double longSide = std::max(pixels.width, pixels.height);
    const double shortSide = std::min(pixels.width, pixels.height);
    // A surface longer than 16:9 loses length and one squarer than 4:3 loses width: 1080 x 2340
    // becomes 1080 x 1920, and 1000 x 1000 becomes 750 x 1000.
    const double usableLong = std::min(longSide, shortSide * kLongestShape);
    const double usableShort = std::min(shortSide, longSide / kSquarestShape);
    return isLandscape ? Size{usableLong, usableShort} : Size{usableShort, usableLong};
}

double scaleToFit(Size inner, Size outer) {
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

}  // namespace

Screen Screen::fit(const ContentConfig& config, Size pixels) {
    Size content = config.size;
    // Must be the same test as in `usableArea`, or content and usable area would lie different
    // ways.
    if (pixels.width > pixels.height) std::swap(content.width, content.height);
    const Size usable = usableArea(pixels);
    const double scale = scaleToFit(content, usable);
    const Vec2 center{content.width / 2, content.height / 2};
    // For 320 x 480 on a usable 1080 x 1920 the scale is 3.375 and about 320 x 569 is visible, so
    // y starts near -44.
    return {.content = content,
            .visible = Bounds::around(center, {usable.width / scale, usable.height / scale}),
            .scale = scale,
            .artVariants = config.artVariants};
}

Bounds Screen::viewport(Size pixels) const {
    const double zoom = scaleToFit(visible.size(), pixels);
    // At least one pixel, so that `toContent` does not divide by zero.
    const double width = std::max(1.0, std::round(visible.width() * zoom));
    const double height = std::max(1.0, std::round(visible.height() * zoom));
    const double left = std::floor((pixels.width - width) / 2);
    const double top = std::floor((pixels.height - height) / 2);
    return {left, top, left + width, top + height};
}

Vec2 Screen::toContent(Vec2 pixel, Size pixels) const {
    const Bounds area = viewport(pixels);
    return visible.pointAt({(pixel.x - area.xMin) / area.width(), (pixel.y - area.yMin) / area.height()});
}

}  // namespace engine
