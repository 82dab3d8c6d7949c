/*
 * Answers from the plugin where it can, and otherwise derives the scale between content units and
 * native points from the screen scale, the platform and the pixel density.
 */
#include "wfkit/WFNatives/WFNativeInfo.h"

#include <cmath>

#include "engine/device/NativeInfo.h"
#include "engine/display/Screen.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/WFNatives/NativePlugin.h"

namespace wfkit {
namespace {

constexpr const char* kAndroidAgent =
    "Mozilla/5.0 (Linux; U; Android 2.2; en-us; Nexus One Build/FRF91) AppleWebKit/533.1 (KHTML, like Gecko) "
    "Version/4.0 Mobile Safari/533.1";
constexpr const char* kIPhoneAgent =
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) AppleWebKit/533.17.9 (KHTML, like Gecko) "
    "Version/5.0.2 Mobile/8F190 Safari/6533.18.5";

/// An iPad with fewer content units to the pixel than this has two pixels to the point.
constexpr double kDenseIPadScale = 0.3;
/// At this density a pixel is one of Android's points.
constexpr double kBaselineDpi = 160;

// Divides the diagonal in pixels by the diagonal in inches: 600x800 pixels on 3x4 inches is 1000 /
// 5 = 200 dpi, a density scale of 1.25. Without a known size the scale comes out as 1.
double approximateDpi(const engine::DeviceInfo& device) {
    if (!device.inches) return kBaselineDpi;
    return std::hypot(device.pixels.width, device.pixels.height) /
           std::hypot(device.inches->width, device.inches->height);
}

}  // namespace

WFNativeInfo::WFNativeInfo(const CoreContext& context)
    : context_(context), plugin_(findNativePlugin<engine::NativeInfo>(context.runtime)) {}

std::string WFNativeInfo::getUserAgent() const {
    if (!plugin_) return kIPhoneAgent;
    if (std::string agent = plugin_->getUserAgent(); !agent.empty()) return agent;
    return context_.platform.android ? kAndroidAgent : kIPhoneAgent;
}

double WFNativeInfo::densityScale() const {
    return approximateDpi(context_.runtime.device().info()) / kBaselineDpi;
}

engine::Vec2 WFNativeInfo::calculateContentToNativeScale() const {
    const Platform& platform = context_.platform;
    const double unitsPerPixel = 1 / context_.runtime.screen().scale;
    double scale = platform.tablet || !platform.ios ? unitsPerPixel : 1;
    // At a screen scale of 4 an iPad has 0.25 units to the pixel, which is below 0.3, so a point
    // covers 0.5 units. At a scale of 2 the 0.5 stays as it is.
    if (platform.iPad && unitsPerPixel < kDenseIPadScale) scale *= 2;
    // With 0.5 units to the pixel and 240 dpi, a point is 1.5 pixels and so 0.75 units.
    if (platform.android) scale *= densityScale();
    return {scale, scale};
}

engine::Size WFNativeInfo::convertContentSizeToNative(engine::Size size) const {
    const engine::Vec2 scale = calculateContentToNativeScale();
    return {size.width * scale.x, size.height * scale.y};
}

engine::Vec2 WFNativeInfo::convertContentPointToNative(engine::Vec2 point) const {
    if (plugin_) {
        if (const auto converted = plugin_->convertContentPointToNative(point)) return *converted;
    }
    const engine::Vec2 scale = calculateContentToNativeScale();
    // Divides where the size conversion multiplies, as this goes from content to native. With the
    // left edge at -20 and a scale of 0.5, x = 100 becomes 240.
    return {(point.x - context_.screen.screenLeft) / scale.x, (point.y - context_.screen.screenTop) / scale.y};
}

}  // namespace wfkit
