/*
 * Keeps timers in a list in the order they were started and fires those whose time has come. The
 * list owns each timer's state, while the handles given out refer to it weakly and change its
 * fields. A step first gathers the due timers in order and only then calls them, so callbacks are
 * free to start, pause or cancel timers. Ended timers stay in the list until a sweep hands them to
 * the runtime.
 */
#include "engine/motion/Timers.h"

#include <algorithm>
#include <optional>

#include "engine/Runtime.h"

namespace engine {

struct Timer::State {
    Runtime& runtime;
    Lifetime owner;
    std::function<void()> callback;
    Millis delay;
    int callsLeft;
    Millis armedAt;
    Millis due;
    std::optional<Millis> pausedAt;
    bool ended = false;

    bool isActive() const { return !ended && owner.isAlive(); }
    // `now > armedAt` holds back a timer of 0 ms, which is due at the very moment it is started.
    bool isDue(Millis now) const { return isActive() && !pausedAt && now > armedAt && hasReached(now, due); }
};

void Timer::cancel() const {
    if (const auto state = state_.lock()) state->ended = true;
}

void Timer::pause() const {
    const auto state = state_.lock();
    // A second pause keeps the first moment, so the whole wait is counted on resuming.
    if (state && !state->pausedAt) state->pausedAt = state->runtime.now();
}

void Timer::resume() const {
    const auto state = state_.lock();
    if (!state || !state->pausedAt) return;
    // Moves the due time by the length of the pause. Due at 500, paused at 200 and resumed at 900,
    // it is now due at 1200, with the same 300 left.
    state->due += state->runtime.now() - *state->pausedAt;
    state->pausedAt.reset();
}

bool Timer::isActive() const {
    const auto state = state_.lock();
    return state && state->isActive();
}

Timers::Timers(Runtime& runtime) : runtime_(runtime) {}

Timers::~Timers() = default;

Timer Timers::start(Lifetime owner, Millis delay, std::function<void()> callback, int count) {
    const Millis now = runtime_.now();
    delay = std::max(Millis::zero(), delay);
    return Timer(timers_.emplace_back(std::make_shared<Timer::State>(Timer::State{.runtime = runtime_,
                                                                                  .owner = std::move(owner),
                                                                                  .callback = std::move(callback),
                                                                                  .delay = delay,
                                                                                  .callsLeft = count,
                                                                                  .armedAt = now,
                                                                                  .due = now + delay})));
}

void Timers::step() {
    const Millis now = runtime_.now();
    for (const auto& timer : timers_) {
        if (!timer->isDue(now)) continue;
        // Inserting before the first later one keeps timers with equal due times in the order they
        // were started.
        const auto firstLater =
            std::ranges::find_if(due_, [&](const auto& other) { return !hasReached(timer->due, other->due); });
        due_.insert(firstLater, timer);
    }
    for (const auto& timer : due_) {
        // An earlier callback may have cancelled or paused it.
        if (!timer->isDue(now)) continue;
        // Counts from the due time, not from now: with a delay of 100, a call due at 100 but made
        // at 116 is followed by one due at 200. A timer that is far behind catches up by one call
        // a step.
        timer->due += timer->delay;
        // Settled before the callback, so a call that throws is still used up. A count of 0 or
        // less is never counted down.
        if (timer->callsLeft > kEndless) timer->ended = --timer->callsLeft == 0;
        if (timer->callback) runtime_.protect(timer->callback);
    }
    due_.clear();
}

std::size_t Timers::activeCount() const {
    return std::ranges::count_if(timers_, &Timer::State::isActive);
}

void Timers::sweep() {
    // Timers whose owner is gone leave as well; paused ones stay.
    std::erase_if(timers_, [this](const auto& timer) {
        if (timer->isActive()) return false;
        // Not freed in here, where a destructor would find the list half moved.
        runtime_.retire(timer);
        return true;
    });
}

}  // namespace engine
