/// Delayed calls on game time. Due timers fire once a step, earliest first and then oldest first. A timer never fires
/// in the step that started it, and a repeating one does not drift.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace engine {

class Runtime;

/// Refers to a timer without owning it. Every operation is harmless on one that has ended.
class Timer {
public:
    struct State;
    Timer() = default;
    explicit Timer(std::weak_ptr<State> state) : state_(std::move(state)) {}

    void cancel() const;
    void pause() const;
    void resume() const;
    /// Running or paused.
    bool isActive() const;

private:
    std::weak_ptr<State> state_;
};

class Timers {
public:
    static constexpr int kEndless = 0;

    explicit Timers(Runtime& runtime);
    ~Timers();

    /// Calls `callback` every `delay`, `count` times, for as long as `owner` lives.
    Timer start(Lifetime owner, Millis delay, std::function<void()> callback, int count = 1);

    void step();
    std::size_t activeCount() const;
    /// Lets go of the callbacks of timers that have ended.
    void sweep();

private:
    Runtime& runtime_;
    std::vector<std::shared_ptr<Timer::State>> timers_;
    /// Kept between steps for its capacity.
    std::vector<std::shared_ptr<Timer::State>> due_;
};

}  // namespace engine
