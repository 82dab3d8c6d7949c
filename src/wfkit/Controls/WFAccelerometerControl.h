/// Steers by tilt: maps each reading of the accelerometer to a position in a rectangle and posts it globally as
/// `kAccelerometerControl`. On a device without motion sensors it posts nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/device/MotionSensors.h"
#include "wfkit/Core/CoreContext.h"

namespace wfkit {

struct AccelerometerControlParams {
    /// The range of the position; the screen's edges when absent.
    std::optional<double> xMin, xMax, yMin, yMax;
    /// Sensitivities.
    double xAcceleration = 1;
    double yAcceleration = 1;
    double xGravityMin = -0.5;
    double xGravityMax = 0.5;
    double yGravityMin = -0.5;
    double yGravityMax = 0.5;
    /// One unit of gravity moves the position by this many halves of the range.
    double xGravityScale = 2;
    double yGravityScale = 2;
    /// Readings a second.
    double frequency = 10;
    /// Those that the control follows. The first two places default to portrait and upside-down portrait.
    std::vector<engine::DeviceOrientation> suportedOrientations;
};

/// A reading's two parts, along the screen's axes.
struct Tilt {
    engine::Vec2 gravity;
    engine::Vec2 instant;
};

struct AccelerometerControlEvent {
    engine::Vec2 position;
    /// Within its limits.
    engine::Vec2 gravity;
    engine::Vec2 instant;
    /// The sum of all instants so far.
    engine::Vec2 gravityTotal;
    /// As the device gave it.
    engine::AccelerometerEvent reading;
};
inline constexpr engine::Event<AccelerometerControlEvent> kAccelerometerControl{"accelerometerControl"};

class WFAccelerometerControl {
public:
    /// Starts inactive.
    explicit WFAccelerometerControl(const CoreContext& context, AccelerometerControlParams params = {});
    WFAccelerometerControl(const WFAccelerometerControl&) = delete;
    WFAccelerometerControl& operator=(const WFAccelerometerControl&) = delete;

    /// Puts the position in the middle of the range.
    void initialize() { state_.position = range_.center(); }
    /// The tilt of the latest reading counts as level from now on.
    void calibrate() { level_ = lastRaw_; }
    void activate();
    void deactivate() { listeners_.clear(); }
    /// Ignores one that is not supported, or in which the screen has no top.
    void setOrientation(engine::DeviceOrientation orientation);

    /// Calibrated and scaled, but not limited. The reading becomes the latest.
    Tilt getGravityForEvent(const engine::AccelerometerEvent& reading);
    /// Takes a reading as the active control does.
    void onAccelerate(const engine::AccelerometerEvent& reading);

    /// What was last posted.
    const AccelerometerControlEvent& state() const { return state_; }

private:
    bool supports(engine::DeviceOrientation orientation) const;

    engine::Runtime& runtime_;
    AccelerometerControlParams params_;
    engine::Bounds range_;
    /// Both start as in portrait.
    bool swapsAxes_ = false;
    double sign_ = 1;
    Tilt lastRaw_;
    Tilt level_;
    AccelerometerControlEvent state_;
    engine::Subscriptions listeners_;
};

}  // namespace wfkit
