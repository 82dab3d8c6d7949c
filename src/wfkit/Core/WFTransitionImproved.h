/// The library's own tweens, driven by the frame event. Beyond the engine's they move masks, velocities and joints,
/// follow curves, loop back and forth, and report fractions of a cycle. They read their start values when they are
/// made, and never count paused time.
///
///     startTransition("fill", context.improvedTransitions.to(bar, {.maskX = 40, .transition = "outQuad"}));
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"
#include "wfkit/Core/TweenRegistry.h"

namespace engine {
class DisplayObject;
class Runtime;
class TouchJoint;
}  // namespace engine

namespace wfkit {

/// A position at each `startT` + milliseconds into the cycle.
struct ParametrizedCurve {
    double startT = 0;
    std::function<engine::Vec2(double)> curve;
};

/// Called once in each cycle, when this fraction of its time has gone.
struct FractionListener {
    double fraction = 0;
    std::function<void(double fraction)> listener;
};

struct ImprovedTweenParams {
    static constexpr int kEndless = -1;
    enum class LoopDirection { kForward, kBounce };

    std::optional<double> x, y, xScale, yScale, rotation, alpha, width, height;
    /// Ignored on a target without a mask, and without a body.
    std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
    std::optional<double> vx, vy;
    /// For a joint only.
    std::optional<double> targetX, targetY;
    /// Of the position, and of a joint's target. Ignored with `delta`.
    ParametrizedCurve parametrizedCurve, parametrizedCurveTarget;
    /// Of one cycle.
    engine::Millis time = 500ms;
    engine::Millis delay = 0ms;
    /// An easing's name; an unknown one is linear.
    std::string transition = "linear";
    /// On the way back of a bounce; the mirror of `transition` when empty.
    std::string transitionBounce;
    /// Cycles after the first.
    int loopCount = 0;
    LoopDirection loopDirection = LoopDirection::kForward;
    /// The values above are changes.
    bool delta = false;
    std::vector<FractionListener> onFrac;
    /// `onStop` comes just before `onComplete` or `onCancel`.
    std::function<void()> onStart, onLoop, onStop, onComplete, onCancel;
};

/// Refers to a tween without owning it. Every operation is harmless on one that has ended.
class ImprovedTween {
public:
    ImprovedTween() = default;

    void cancel() const;
    void pause() const;
    void resume() const;
    /// Multiplies the time of each frame.
    void setTimeScale(double timeScale) const;
    /// Running or paused.
    bool isActive() const;
    /// Ends the tween, silently, when `owner` goes. Otherwise a removed target cancels it with a warning, and `onStop`
    /// and `onCancel` run when the target is no more.
    const ImprovedTween& tieTo(engine::Lifetime owner) const;

private:
    friend class WFTransitionImproved;
    class State;
    explicit ImprovedTween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

class WFTransitionImproved {
public:
    explicit WFTransitionImproved(engine::Runtime& runtime);
    WFTransitionImproved(const WFTransitionImproved&) = delete;
    WFTransitionImproved& operator=(const WFTransitionImproved&) = delete;

    ImprovedTween to(engine::DisplayObject& target, ImprovedTweenParams params);
    ImprovedTween to(const std::shared_ptr<engine::TouchJoint>& joint, ImprovedTweenParams params);
    /// Sets the given values at once and tweens back to the present ones.
    ImprovedTween from(engine::DisplayObject& target, ImprovedTweenParams params);
    ImprovedTween from(const std::shared_ptr<engine::TouchJoint>& joint, ImprovedTweenParams params);

    void pauseAll();
    void resumeAll();
    /// The latest first.
    void cancelAll();
    std::size_t activeCount() const;

private:
    ImprovedTween add(std::shared_ptr<ImprovedTween::State> tween);

    engine::Runtime& runtime_;
    std::vector<std::shared_ptr<ImprovedTween::State>> tweens_;
};

/// The mix-in that gives an object a registry of the library's own tweens. A game object, which has the engine's
/// registry already, holds one as a member.
class ImprovedTransitionControls : public TweenRegistry<ImprovedTween> {
public:
    /// Cancels the tween that was under `id`. Gives the id used, which is the next free number when none was given.
    std::string startTransition(std::string_view id, ImprovedTween handle) { return adoptTween(std::move(handle), id); }
    std::string startTransition(ImprovedTween handle) { return adoptTween(std::move(handle), {}); }
};

}  // namespace wfkit
