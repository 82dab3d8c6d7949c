/// Native metrics that answer what a test has set.
#pragma once

#include "engine/device/NativeInfo.h"

namespace support {

class FakeNativeInfo final : public engine::NativeInfo {
public:
    std::string userAgent;
    /// What every point converts to; nothing for a device without a conversion.
    std::optional<engine::Vec2> nativePoint;

    std::string getUserAgent() override { return userAgent; }
    std::optional<engine::Vec2> convertContentPointToNative(engine::Vec2) override { return nativePoint; }
};

}  // namespace support
