/// Timers that keep their remaining time while paused, count their firings, and run at a common speed factor.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace engine {
class Runtime;
}

namespace wfkit {

struct TimerEvent {
    std::string name;
    /// Which firing this is, from 1.
    int count = 0;
    engine::Millis time{};
};

using TimerListener = std::function<void(const TimerEvent&)>;

struct TimerParams {
    std::string name;
    /// Follows the last firing of a finite count.
    TimerListener onEnd;
};

/// Refers to a timer without owning it. Every operation is harmless on one that has ended.
class PausableTimer {
public:
    PausableTimer() = default;

    void pause() const;
    void resume() const;
    void cancel() const;
    /// Running or paused.
    bool isActive() const;

private:
    friend class WFPausableTimer;
    class State;
    explicit PausableTimer(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

/// The repeat count of a timer that fires until it is cancelled.
inline constexpr int kEndless = 0;

class WFPausableTimer {
public:
    static constexpr double NORMAL = 1;
    static constexpr double FAST = 0.5;
    static constexpr double SLOW = 2;

    explicit WFPausableTimer(engine::Runtime& runtime) : runtime_(runtime) {}
    WFPausableTimer(const WFPausableTimer&) = delete;
    WFPausableTimer& operator=(const WFPausableTimer&) = delete;

    /// Multiplies every delay, at the moment it is scheduled.
    double speed = NORMAL;

    /// Fires `count` times, or once when that is negative, for as long as `owner` lives.
    PausableTimer newTimer(engine::Lifetime owner, engine::Millis duration, TimerListener callback, int count = 1,
                           TimerParams params = {});

    void pauseAllTimers();
    void resumeAllTimers();
    void cancelAllTimers();
    std::size_t activeCount() const;

private:
    engine::Runtime& runtime_;
    std::vector<std::shared_ptr<PausableTimer::State>> timers_;
};

}  // namespace wfkit
