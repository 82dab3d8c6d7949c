/*
 * Runs each timer as a shared state that keeps an engine timer armed for its current interval. The
 * manager's list owns the states, while handles and engine callbacks hold weak pointers, so a
 * state dropped from the list ends quietly. A pause cancels the engine timer and stores what is
 * left; a resume arms a single shot for that rest and then goes back to endless full intervals.
 * Firings are counted in the state, which cancels itself when the count is reached.
 */
#include "wfkit/Core/WFPausableTimer.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/motion/Timers.h"

namespace wfkit {

using engine::Millis;

class PausableTimer::State : public std::enable_shared_from_this<State> {
public:
    struct Plan {
        engine::Lifetime owner;
        Millis duration;
        TimerListener callback;
        int count;
        TimerParams params;
    };

    State(engine::Runtime& runtime, const double& speed, Plan plan)
        : runtime_(runtime), speed_(speed), plan_(std::move(plan)), remainingTime_(plan_.duration) {}
    ~State() { ticker_.cancel(); }

    bool isActive() const { return !cancelled_ && plan_.owner.isAlive(); }

    // Needs a shared pointer to exist already, because arm() calls weak_from_this(); that is why
    // the constructor does not arm.
    void start() { arm(plan_.duration, &State::fire, engine::Timers::kEndless); }

    void pause() {
        ticker_.cancel();
        // A second pause stops at this line, since subtracting the same elapsed time again would
        // shorten the interval.
        if (std::exchange(paused_, true)) return;
        // Elapsed time is divided by the speed because the remainder is kept unscaled. With a
        // duration of 1000 ms at speed 2, a pause after 500 ms leaves 1000 - 500 / 2 = 750, which
        // resume() arms as 1500 ms.
        remainingTime_ = std::max(Millis{}, remainingTime_ - (runtime_.now() - intervalStartTime_) / speed_);
    }

    void resume() {
        if (std::exchange(paused_, false) && isActive()) arm(remainingTime_, &State::finishInterruptedInterval, 1);
    }

    void cancel() {
        ticker_.cancel();
        cancelled_ = true;
    }

private:
    void arm(Millis delay, void (State::*action)(), int count) {
        intervalStartTime_ = runtime_.now();
        const auto tick = [self = weak_from_this(), action] {
            // The locked pointer keeps the state alive until the action returns, even if the
            // listener makes the manager drop it.
            if (const auto state = self.lock()) (*state.*action)();
        };
        ticker_ = runtime_.timers().start(plan_.owner, delay * speed_, tick, count);
    }

    /// The full intervals are armed before the callback runs, so that a pause or a cancel from inside it holds.
    void finishInterruptedInterval() {
        start();
        fire();
    }

    void fire() {
        remainingTime_ = plan_.duration;
        intervalStartTime_ = runtime_.now();
        const TimerEvent event{.name = plan_.params.name, .count = ++counter_, .time = runtime_.now()};
        // A count of 3 ends on the third firing. A negative count ends on the first, as 1 is
        // already above it.
        const bool isLast = plan_.count != kEndless && counter_ >= plan_.count;
        // Cancelling before the callback means that the timer already reads as inactive during its
        // last firing.
        if (isLast || !plan_.callback) cancel();
        if (!plan_.callback) return;
        plan_.callback(event);
        // The owner is checked again because the callback may have ended it.
        if (isLast && plan_.params.onEnd && plan_.owner.isAlive()) plan_.params.onEnd(event);
    }

    engine::Runtime& runtime_;
    const double& speed_;
    const Plan plan_;
    engine::Timer ticker_;
    Millis remainingTime_;
    Millis intervalStartTime_{};
    int counter_ = 0;
    bool paused_ = false;
    bool cancelled_ = false;
};

void PausableTimer::pause() const {
    if (const auto state = state_.lock()) state->pause();
}

void PausableTimer::resume() const {
    if (const auto state = state_.lock()) state->resume();
}

void PausableTimer::cancel() const {
    if (const auto state = state_.lock()) state->cancel();
}

bool PausableTimer::isActive() const {
    const auto state = state_.lock();
    return state && state->isActive();
}

PausableTimer WFPausableTimer::newTimer(engine::Lifetime owner, Millis duration, TimerListener callback, int count,
                                        TimerParams params) {
    using State = PausableTimer::State;
    // Ended timers are dropped only when a new one is made. Paused ones count as active and stay.
    std::erase_if(timers_, [](const auto& timer) { return !timer->isActive(); });
    State::Plan plan{std::move(owner), duration, std::move(callback), count, std::move(params)};
    const auto& timer = timers_.emplace_back(std::make_shared<State>(runtime_, speed, std::move(plan)));
    timer->start();
    return PausableTimer(timer);
}

void WFPausableTimer::pauseAllTimers() {
    for (const auto& timer : timers_) timer->pause();
}

void WFPausableTimer::resumeAllTimers() {
    for (const auto& timer : timers_) timer->resume();
}

void WFPausableTimer::cancelAllTimers() {
    for (const auto& timer : std::exchange(timers_, {})) timer->cancel();
}

std::size_t WFPausableTimer::activeCount() const {
    return std::ranges::count_if(timers_, [](const auto& timer) { return timer->isActive(); });
}

}  // namespace wfkit
