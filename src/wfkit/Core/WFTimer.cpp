/*
 * Starts delayed calls and keeps lists of their handles, so that they can be paused or cancelled
 * together or by name. `TimerControls` starts its timers through the shared `WFTimer` with itself
 * as owner, so each is listed in both places and `WFTimer::cancelAll` reaches it too. Both lists
 * shed their inactive handles only when another timer is started.
 */
#include "wfkit/Core/WFTimer.h"

#include <algorithm>

namespace wfkit {

PausableTimer WFTimer::performWithDelay(engine::Lifetime owner, engine::Millis time, std::function<void()> callback,
                                        int repeats, bool add) {
    TimerListener listener;
    // An empty callback gives an empty listener; wrapped in the lambda, it would throw
    // `std::bad_function_call` when called.
    if (callback) listener = [call = std::move(callback)](const TimerEvent&) { call(); };
    PausableTimer timer = newTimer(std::move(owner), time, std::move(listener), repeats);
    std::erase_if(timerArray_, [](const PausableTimer& listed) { return !listed.isActive(); });
    if (add) timerArray_.push_back(timer);
    return timer;
}

void WFTimer::cancelAll() {
    // The list is emptied before the first cancel, so the loop runs over handles that nothing else
    // can change.
    for (const PausableTimer& timer : std::exchange(timerArray_, {})) timer.cancel();
}

void TimerControls::startTimer(engine::Millis time, std::function<void()> callback, int repeats) {
    startTimer({}, time, std::move(callback), repeats);
}

void TimerControls::startTimer(std::string_view id, engine::Millis time, std::function<void()> callback, int repeats) {
    stopTimer(id);
    std::erase_if(timers_, [](const Entry& entry) { return !entry.timer.isActive(); });
    timers_.push_back({std::string(id), timer_.performWithDelay(*this, time, std::move(callback), repeats)});
}

void TimerControls::pauseAllTimers() {
    for (const Entry& entry : timers_) entry.timer.pause();
}

void TimerControls::resumeAllTimers() {
    for (const Entry& entry : timers_) entry.timer.resume();
}

void TimerControls::stopAllTimers() {
    for (const Entry& entry : std::exchange(timers_, {})) entry.timer.cancel();
}

PausableTimer TimerControls::timerNamed(std::string_view id) const {
    const auto found = std::ranges::find(timers_, id, &Entry::id);
    // Anonymous timers all share the empty id, so a search for it could hit an arbitrary one of
    // them.
    return id.empty() || found == timers_.end() ? PausableTimer{} : found->timer;
}

}  // namespace wfkit
