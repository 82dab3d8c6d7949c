#include "wfkit/Core/WFChronometer.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"

namespace wfkit {
namespace {

constexpr std::string_view kChronometerTimer = "kChronometerTimer";

}  // namespace

WFChronometer::WFChronometer(const CoreContext& context, const ChronometerParams& params)
    : TimerControls(context.timer), runtime_(context.runtime), params_(params) {
    reset();
}

void WFChronometer::start() {
    state_ = State::kRunning;
    startTimer(
        kChronometerTimer, std::chrono::abs(params_.tick), [this] { tickEvent(); }, kEndless);
}

void WFChronometer::stop() {
    state_ = State::kStopped;
    stopTimer(kChronometerTimer);
}

void WFChronometer::pause() {
    if (state_ != State::kRunning) return;
    state_ = State::kPaused;
    // Before the update, whose listeners may resume or restart this clock.
    pauseTimer(kChronometerTimer);
    update();
}

void WFChronometer::resume() {
    if (state_ != State::kPaused) return;
    state_ = State::kRunning;
    referenceTime_ = runtime_.now();
    resumeTimer(kChronometerTimer);
}

void WFChronometer::reset() {
    tickCount_ = 0;
    elapsedTime_ = 0;
    referenceTime_ = runtime_.now();
    setTime(params_.initialTime);
}

void WFChronometer::update() {
    // The reference moves first: a listener that pauses this clock must not count the same time again.
    const engine::Seconds gone = runtime_.now() - std::exchange(referenceTime_, runtime_.now());
    incrementTime(params_.countdown ? -gone.count() : gone.count());
}

void WFChronometer::tickEvent() {
    ++tickCount_;
    update();
}

void WFChronometer::setTime(double value) {
    // Steps of a sixtieth of a second do not add up exactly, which must not cost a whole tick at the bound.
    constexpr double kRoundingSlack = 1e-9;
    const double bound = params_.countdown ? params_.minTime : params_.maxTime;
    if (std::abs(value - bound) < kRoundingSlack) value = bound;

    time_ = std::max(params_.minTime, std::min(value, params_.maxTime));
    const bool isUp = params_.countdown ? value <= bound : value >= bound;
    using enum ChronometerEvent::Phase;
    runtime_.events().dispatch(kChronometerEvent, {.phase = isUp ? kTimeUp : kTimeChanged,
                                                   .target = this,
                                                   .tick = params_.tick,
                                                   .tickCount = tickCount_,
                                                   .time = time_,
                                                   .elapsedTime = elapsedTime_});
}

void WFChronometer::incrementTime(double delta) {
    elapsedTime_ += std::abs(delta);
    setTime(time_ + delta);
}

}  // namespace wfkit
