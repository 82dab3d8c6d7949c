/// The geometry that the gauges share.
#pragma once

#include "engine/core/Geometry.h"

namespace wfkit {

/// One whole `size` along each axis that `orientation` points along, in its direction.
constexpr engine::Vec2 fillTravel(engine::Size size, engine::Vec2 orientation) {
    const auto sign = [](double value) { return (value > 0) - (value < 0); };
    return {size.width * sign(orientation.x), size.height * sign(orientation.y)};
}

}  // namespace wfkit
