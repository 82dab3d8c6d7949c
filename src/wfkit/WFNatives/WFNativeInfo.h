/// What a native view that is placed over the game needs to know: the device's web user agent, and how content units
/// relate to the points of the platform's own views. Without the plugin it answers from its own arithmetic.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "wfkit/Core/CoreContext.h"

namespace engine {
class NativeInfo;
}

namespace wfkit {

class WFNativeInfo {
public:
    explicit WFNativeInfo(const CoreContext& context);

    std::string getUserAgent() const;
    /// Pixels per point, as Android counts them.
    double densityScale() const;
    /// Content units per native point.
    engine::Vec2 calculateContentToNativeScale() const;
    /// Multiplies by the scale: given a native view's size, it tells how much of the content that covers.
    engine::Size convertContentSizeToNative(engine::Size size) const;
    /// Measured from the top left corner of the visible screen.
    engine::Vec2 convertContentPointToNative(engine::Vec2 point) const;

private:
    const CoreContext& context_;
    engine::NativeInfo* plugin_;
};

}  // namespace wfkit
