/// The visible screen in content units, which every layout is placed by. It reaches beyond the content area on the axis
/// where the screen has room to spare.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
struct DeviceInfo;
struct Screen;
}  // namespace engine

namespace wfkit {

struct WFScreenDimensions {
    static WFScreenDimensions of(const engine::Screen& screen, const engine::DeviceInfo& device);

    double centerX = 0;
    double centerY = 0;
    double screenX = 0;
    double screenY = 0;
    double screenWidth = 0;
    double screenHeight = 0;
    double screenLeft = 0;
    double screenRight = 0;
    double screenTop = 0;
    double screenBottom = 0;
    /// All that can be seen, including a band that the values above leave to the device's own menu bar.
    double contentWidth = 0;
    double contentHeight = 0;

    engine::Vec2 center() const { return {centerX, centerY}; }
    engine::Size size() const { return {screenWidth, screenHeight}; }
    engine::Bounds bounds() const { return {screenLeft, screenTop, screenRight, screenBottom}; }
};

}  // namespace wfkit
