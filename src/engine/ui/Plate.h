/// The plump, outlined slab that panels and buttons are made of.
#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/ui/Palette.h"

namespace engine {

inline Rect& addPlate(Group& group, const Bounds& place, double radius, Color top, Color bottom) {
    auto& plate = group.add<Rect>(place.size(), radius);
    plate.setPosition(place.center());
    plate.gradient = Gradient{top, bottom};
    plate.strokeColor = palette::kInk;
    plate.strokeWidth = palette::kOutline;
    return plate;
}

/// A cream plate about the origin, above its shadow.
inline void addPanel(Group& group, Size size) {
    constexpr double kRadius = 16;
    auto& shadow = group.add<Rect>(Size{size.width + 4, size.height + 2}, kRadius + 2);
    shadow.y = 4;
    shadow.fillColor = palette::kShadow;
    addPlate(group, Bounds::around({}, size), kRadius, palette::kCream, palette::kBun);
}

}  // namespace engine
