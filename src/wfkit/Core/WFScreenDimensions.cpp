/*
 * Flattens the visible bounds into layout values, cutting a band off the bottom for one device
 * model, while the content size keeps the uncut bounds.
 */
#include "wfkit/Core/WFScreenDimensions.h"

#include "engine/device/Device.h"
#include "engine/display/Screen.h"

namespace wfkit {

WFScreenDimensions WFScreenDimensions::of(const engine::Screen& screen, const engine::DeviceInfo& device) {
    // That device draws its own menu bar over the bottom of the screen.
    constexpr double kMenuBarHeight = 10;
    engine::Bounds usable = screen.visible;
    // Must precede the derived values: a bottom of 480 becomes 470, which takes 10 off the height
    // and moves the vertical centre up by 5.
    if (device.model == "Kindle Fire") usable.yMax -= kMenuBarHeight;

    return {.centerX = usable.center().x,
            .centerY = usable.center().y,
            .screenX = usable.xMin,
            .screenY = usable.yMin,
            .screenWidth = usable.width(),
            .screenHeight = usable.height(),
            .screenLeft = usable.xMin,
            .screenRight = usable.xMax,
            .screenTop = usable.yMin,
            .screenBottom = usable.yMax,
            .contentWidth = screen.visible.width(),
            .contentHeight = screen.visible.height()};
}

}  // namespace wfkit
