/// Moves numbers over game time. A tween reads its start values when its delay is over, pauses in its delay too, and
/// ends on a later step than it began, even at 0 ms. It ends silently when its target is removed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/motion/Easing.h"

namespace engine {

class DisplayObject;
class Runtime;

/// A tweened number that is not one of a display object's own properties.
struct TweenTrack {
    std::function<double()> get;
    std::function<void(double)> set;
    double to = 0;
};

struct TweenParams {
    static constexpr int kEndless = -1;

    std::optional<double> x, y, xScale, yScale, rotation, alpha, width, height;
    std::vector<TweenTrack> tracks;
    Millis time = 500ms;
    Millis delay = 0ms;
    /// Linear when empty.
    Easing transition;
    /// Each iteration starts again from the start values; 0 or less is endless.
    int iterations = 1;
    /// The values above are added to the start values.
    bool delta = false;
    std::function<void()> onStart, onRepeat, onComplete, onCancel;
};

/// Refers to a tween without owning it. Every operation is harmless on one that has ended.
class Tween {
public:
    struct State;
    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    /// Leaves the values where they are and calls `onCancel`: once, at once, and never after the end.
    void cancel() const;
    void pause() const;
    void resume() const;
    /// Running or paused.
    bool isActive() const;
    /// Also ends the tween, silently, when `owner` goes: for callbacks that refer to more than the target.
    const Tween& tieTo(Lifetime owner) const;

private:
    std::weak_ptr<State> state_;
};

class Tweens {
public:
    explicit Tweens(Runtime& runtime);
    ~Tweens();

    Tween to(DisplayObject& target, TweenParams params);
    /// Sets the given values at once and tweens back to the present ones.
    Tween from(DisplayObject& target, TweenParams params);
    /// Tweens `params.tracks` alone, for as long as `owner` lives.
    Tween animate(Lifetime owner, TweenParams params);
    void cancelAllOf(const DisplayObject& target);

    void step();
    std::size_t activeCount() const;
    /// Lets go of the callbacks of tweens that have ended.
    void sweep();

private:
    Tween add(Lifetime owner, const DisplayObject* target, TweenParams params);

    Runtime& runtime_;
    std::vector<std::shared_ptr<Tween::State>> tweens_;
};

}  // namespace engine
