/*
 * Turns the tilt of the device into a position on the screen. While the control is active, each
 * reading goes through getGravityForEvent, which maps it to the screen's axes, subtracts the
 * calibrated level and scales it. onAccelerate then limits the gravity, works out the position,
 * keeps the result as the state and posts it. Orientation changes arrive through a second
 * subscription and alter only the axis swap and sign that later readings use.
 */
#include "wfkit/Controls/WFAccelerometerControl.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "wfkit/Core/WFScreenDimensions.h"

namespace wfkit {

using engine::AccelerometerEvent;
using engine::DeviceOrientation;
using engine::Vec2;

namespace {

constexpr DeviceOrientation kDefaultOrientations[] = {DeviceOrientation::kPortrait,
                                                      DeviceOrientation::kPortraitUpsideDown};

struct AxisMapping {
    DeviceOrientation orientation;
    bool swapsAxes;
    double sign;
};
constexpr AxisMapping kAxisMappings[] = {{DeviceOrientation::kPortrait, false, 1},
                                         {DeviceOrientation::kPortraitUpsideDown, false, -1},
                                         {DeviceOrientation::kLandscapeLeft, true, 1},
                                         {DeviceOrientation::kLandscapeRight, true, -1}};

/// Unlike std::clamp, defined for limits in the wrong order.
double heldBetween(double value, double low, double high) {
    return std::min(std::max(value, low), high);
}

// Takes 0 to the middle and -1 and 1 to the edges. In a range from 0 to 480, a gravity of 0.2 at
// scale 2 gives (480 + 0.4 * 480) / 2 = 336.
double positionInRange(double scaledGravity, double low, double high) {
    return heldBetween((high + low + scaledGravity * (high - low)) / 2, low, high);
}

}  // namespace

// The range is read from params_, as the argument has been moved from by then, so params_ has to
// stay declared before range_.
WFAccelerometerControl::WFAccelerometerControl(const CoreContext& context, AccelerometerControlParams params)
    : runtime_(context.runtime),
      params_(std::move(params)),
      range_{params_.xMin.value_or(context.screen.screenLeft), params_.yMin.value_or(context.screen.screenTop),
             params_.xMax.value_or(context.screen.screenRight), params_.yMax.value_or(context.screen.screenBottom)} {
    auto& supported = params_.suportedOrientations;
    // Fills only the missing places, so a list holding just landscape left gains upside-down
    // portrait, not portrait.
    while (supported.size() < std::size(kDefaultOrientations)) {
        supported.push_back(kDefaultOrientations[supported.size()]);
    }

    auto* sensors = runtime_.device().plugins().find<engine::MotionSensors>();
    setOrientation(sensors && supports(sensors->orientation()) ? sensors->orientation() : supported.front());
    initialize();
    if (sensors) sensors->setAccelerometerFrequency(params_.frequency);
}

void WFAccelerometerControl::activate() {
    engine::EventDispatcher& events = runtime_.events();
    // Without this, a second call would subscribe twice and each reading would be added to
    // gravityTotal twice.
    listeners_.clear();
    listeners_.push_back(
        events.on(engine::kAccelerometer, [this](const AccelerometerEvent& reading) { onAccelerate(reading); }));
    listeners_.push_back(
        events.on(engine::kOrientation, [this](DeviceOrientation orientation) { setOrientation(orientation); }));
}

bool WFAccelerometerControl::supports(DeviceOrientation orientation) const {
    return std::ranges::count(params_.suportedOrientations, orientation) > 0;
}

void WFAccelerometerControl::setOrientation(DeviceOrientation orientation) {
    const auto* mapping = std::ranges::find(kAxisMappings, orientation, &AxisMapping::orientation);
    if (!supports(orientation) || mapping == std::end(kAxisMappings)) return;
    swapsAxes_ = mapping->swapsAxes;
    sign_ = mapping->sign;
}

Tilt WFAccelerometerControl::getGravityForEvent(const AccelerometerEvent& reading) {
    const auto mapped = [this](double x, double y) { return swapsAxes_ ? Vec2{y, x} : Vec2{x, y}; };
    // The device's y points up and the screen's down.
    const auto scaled = [this](Vec2 raw) {
        return Vec2{raw.x * params_.xAcceleration, -raw.y * params_.yAcceleration} * sign_;
    };
    // Kept before level and scale are applied, so that calibrate() can copy it as the new level.
    lastRaw_ = {mapped(reading.xGravity, reading.yGravity), mapped(reading.xInstant, reading.yInstant)};
    // With a level y of -0.6, a reading of -0.8 in portrait gives -(-0.2) = 0.2, which is down the
    // screen.
    return {scaled(lastRaw_.gravity - level_.gravity), scaled(lastRaw_.instant - level_.instant)};
}

void WFAccelerometerControl::onAccelerate(const AccelerometerEvent& reading) {
    const Tilt tilt = getGravityForEvent(reading);
    const Vec2 gravity{heldBetween(tilt.gravity.x, params_.xGravityMin, params_.xGravityMax),
                       heldBetween(tilt.gravity.y, params_.yGravityMin, params_.yGravityMax)};
    // The total sums the unlimited instants and builds on the old state, so it has to be computed
    // before state_ is replaced.
    const AccelerometerControlEvent event{
        .position = {positionInRange(params_.xGravityScale * gravity.x, range_.xMin, range_.xMax),
                     positionInRange(params_.yGravityScale * gravity.y, range_.yMin, range_.yMax)},
        .gravity = gravity,
        .instant = tilt.instant,
        .gravityTotal = state_.gravityTotal + tilt.instant,
        .reading = reading};
    state_ = event;
    runtime_.events().dispatch(kAccelerometerControl, event);
}

}  // namespace wfkit
