/// The program's delayed calls, and the mix-in that gives an object timers of its own. A timer of 0 ms fires on a later
/// step, never inside the call that starts it.
#pragma once

#include <string_view>

#include "wfkit/Core/WFPausableTimer.h"

namespace wfkit {

class WFTimer : public WFPausableTimer {
public:
    using WFPausableTimer::WFPausableTimer;

    /// With `add` false the timer is out of `cancelAll`'s reach.
    PausableTimer performWithDelay(engine::Lifetime owner, engine::Millis time, std::function<void()> callback,
                                   int repeats = 1, bool add = true);
    void cancelAll();

private:
    std::vector<PausableTimer> timerArray_;
};

/// Named and anonymous timers that end with their object. A name never stands for two timers, and an operation on a
/// name without one does nothing.
class TimerControls : public virtual engine::Trackable {
public:
    explicit TimerControls(WFTimer& timer) : timer_(timer) {}

    void startTimer(engine::Millis time, std::function<void()> callback, int repeats = 1);
    void startTimer(std::string_view id, engine::Millis time, std::function<void()> callback, int repeats = 1);
    void pauseTimer(std::string_view id) { timerNamed(id).pause(); }
    void resumeTimer(std::string_view id) { timerNamed(id).resume(); }
    void stopTimer(std::string_view id) { timerNamed(id).cancel(); }
    /// Running or paused.
    bool hasTimer(std::string_view id) const { return timerNamed(id).isActive(); }

    void pauseAllTimers();
    void resumeAllTimers();
    void stopAllTimers();

private:
    struct Entry {
        /// Empty for an anonymous timer.
        std::string id;
        PausableTimer timer;
    };

    PausableTimer timerNamed(std::string_view id) const;

    WFTimer& timer_;
    std::vector<Entry> timers_;
};

}  // namespace wfkit
