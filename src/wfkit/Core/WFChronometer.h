/// A clock that counts seconds up or down between two bounds and announces every change on the global dispatcher. It
/// measures the time between its ticks, so a late tick does not slow it. It does not stop at a bound: "time up" repeats
/// on every tick until its owner stops it.
#pragma once

#include <limits>

#include "engine/core/EventDispatcher.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFTimer.h"

namespace wfkit {

class WFChronometer;

struct ChronometerEvent {
    enum class Phase { kTimeChanged, kTimeUp };
    Phase phase = Phase::kTimeChanged;
    WFChronometer* target = nullptr;
    engine::Millis tick{};
    int tickCount = 0;
    /// In seconds.
    double time = 0;
    double elapsedTime = 0;
};
inline constexpr engine::Event<ChronometerEvent> kChronometerEvent{"chronometer"};

/// Times are seconds.
struct ChronometerParams {
    engine::Millis tick = 1000ms;
    bool countdown = false;
    double initialTime = 0;
    double minTime = 0;
    double maxTime = std::numeric_limits<double>::infinity();
};

class WFChronometer : public TimerControls {
public:
    /// Stopped and reset, which announces the initial time.
    explicit WFChronometer(const CoreContext& context, const ChronometerParams& params = {});

    /// The first tick counts the time since the last reset, resume or update, not since this call.
    void start();
    void stop();
    void pause();
    void resume();
    void reset();
    /// Brings the time up to date.
    void update();
    void tickEvent();

    void setTime(double value);
    void incrementTime(double delta);
    void increaseTime(double delta) { incrementTime(delta); }
    void decreaseTime(double delta) { incrementTime(-delta); }

    double time() const { return time_; }
    /// The sum of all changes since the last reset, either way.
    double elapsedTime() const { return elapsedTime_; }
    int tickCount() const { return tickCount_; }
    const ChronometerParams& params() const { return params_; }

private:
    enum class State { kStopped, kRunning, kPaused };

    engine::Runtime& runtime_;
    ChronometerParams params_;
    State state_ = State::kStopped;
    double time_ = 0;
    double elapsedTime_ = 0;
    int tickCount_ = 0;
    engine::Millis referenceTime_{};
};

}  // namespace wfkit
