/// Motion sensors that a test turns and tilts.
#pragma once

#include <vector>

#include "engine/device/MotionSensors.h"
#include "support/engine/Rig.h"

namespace support {

class FakeMotionSensors final : public engine::MotionSensors {
public:
    explicit FakeMotionSensors(Rig& rig) : rig_(rig) {}

    void turnTo(engine::DeviceOrientation orientation) {
        orientation_ = orientation;
        rig_.runtime().broadcast(engine::kOrientation, orientation);
    }
    /// Delivers the readings at the frequency that was asked for, as game time advances.
    void play(const std::vector<engine::AccelerometerEvent>& readings) {
        for (const auto& reading : readings) {
            rig_.advance(engine::Seconds(1 / frequency_));
            rig_.runtime().broadcast(engine::kAccelerometer, reading);
        }
    }

    void setAccelerometerFrequency(double readingsPerSecond) override { frequency_ = readingsPerSecond; }
    engine::DeviceOrientation orientation() const override { return orientation_; }

private:
    Rig& rig_;
    engine::DeviceOrientation orientation_ = engine::DeviceOrientation::kPortrait;
    double frequency_ = engine::kStepsPerSecond;
};

}  // namespace support
