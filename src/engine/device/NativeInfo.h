/// What the device knows about its own views.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/device/Plugins.h"

namespace engine {

class NativeInfo : public Plugin {
public:
    static constexpr std::string_view kName = "WFNNativeInfo";

    /// It may be empty.
    virtual std::string getUserAgent() = 0;
    /// Nothing from a device that has no conversion of its own.
    virtual std::optional<Vec2> convertContentPointToNative(Vec2) { return std::nullopt; }
};

}  // namespace engine
