/// The accelerometer, and the way the device is held. A device that has them broadcasts the two events below; the
/// desktop has neither.
#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/device/Plugins.h"

namespace engine {

enum class DeviceOrientation {
    kUnknown,
    kPortrait,
    kPortraitUpsideDown,
    kLandscapeLeft,
    kLandscapeRight,
    kFaceUp,
    kFaceDown
};

/// In units of gravity, on the axes of the device held upright: x to the right, y to the top, z out of the screen.
struct AccelerometerEvent {
    /// The steady part.
    double xGravity = 0;
    double yGravity = 0;
    double zGravity = 0;
    /// The sudden part.
    double xInstant = 0;
    double yInstant = 0;
    double zInstant = 0;
};

inline constexpr Event<AccelerometerEvent> kAccelerometer{"accelerometer"};
/// Carries the new orientation.
inline constexpr Event<DeviceOrientation> kOrientation{"orientation"};

class MotionSensors : public Plugin {
public:
    static constexpr std::string_view kName = "motionSensors";

    virtual void setAccelerometerFrequency(double readingsPerSecond) = 0;
    virtual DeviceOrientation orientation() const = 0;
};

}  // namespace engine
