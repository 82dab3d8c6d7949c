/*
 * Moves numeric properties of a display object or a joint from start to end values, one step per
 * frame event. A table of properties pairs each parameter with a getter and a setter; a new tween
 * turns the given parameters into tracks, and each frame turns the time passed into progress and
 * writes the tracks. `WFTransitionImproved` owns the tween states, while the handles given to
 * callers hold weak pointers. Listeners may cancel the tween or destroy its owner, so the state is
 * checked again after they have run.
 */
#include "wfkit/Core/WFTransitionImproved.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"
#include "engine/motion/Easing.h"
#include "engine/physics/Physics.h"

namespace wfkit {

using engine::DisplayObject;
using engine::Mask;
using engine::Millis;
using engine::Vec2;
using Params = ImprovedTweenParams;

namespace {

/// Frame times do not add up exactly, which must not cost a whole frame.
constexpr Millis kRoundingSlack{1e-6};

/// A display object or a joint.
struct Target {
    engine::Handle<DisplayObject> object;
    std::weak_ptr<engine::TouchJoint> joint;

    // At most one of the two is ever set, so this turns false once that one is gone.
    bool exists() const { return object || !joint.expired(); }
    Mask* mask() const { return object ? object->mask() : nullptr; }
    engine::Body* body() const { return object ? object->body() : nullptr; }
};

/// Reads as nothing, and is not written, where the target lacks it.
struct Property {
    std::optional<double> Params::*parameter;
    std::optional<double> (*get)(const Target&);
    void (*set)(const Target&, double);
};

// The member pointer is a template argument so that the lambdas capture nothing and can convert to
// the plain function pointers in `Property`.
template <double DisplayObject::*field>
constexpr Property objectField(std::optional<double> Params::*parameter) {
    return {parameter, [](const Target& t) { return t.object ? std::optional(*t.object.*field) : std::nullopt; },
            [](const Target& t, double value) {
                if (t.object) *t.object.*field = value;
            }};
}

template <double Mask::*field>
constexpr Property maskField(std::optional<double> Params::*parameter) {
    return {parameter, [](const Target& t) { return t.mask() ? std::optional(t.mask()->*field) : std::nullopt; },
            [](const Target& t, double value) {
                if (t.mask()) t.mask()->*field = value;
            }};
}

/// One number of a pair that is read and written whole through the object that `owner` finds.
template <auto owner, auto getter, auto setter, auto component>
constexpr Property componentOf(std::optional<double> Params::*parameter) {
    return {parameter,
            [](const Target& t) {
                const auto found = owner(t);
                return found ? std::optional((*found.*getter)().*component) : std::nullopt;
            },
            [](const Target& t, double value) {
                const auto found = owner(t);
                if (!found) return;
                // The pair is read afresh before each write, so the other component keeps its
                // present value: a tween of `width` alone leaves the height as it is, and one of
                // both writes them in turn without undoing either.
                auto pair = (*found.*getter)();
                pair.*component = value;
                (*found.*setter)(pair);
            }};
}

DisplayObject* objectOf(const Target& target) {
    return target.object.get();
}

engine::Body* bodyOf(const Target& target) {
    return target.body();
}

// The shared pointer keeps the joint alive while the caller uses it.
std::shared_ptr<engine::TouchJoint> jointOf(const Target& target) {
    return target.joint.lock();
}

template <auto component>
constexpr auto dimension = componentOf<objectOf, &DisplayObject::size, &DisplayObject::setSize, component>;
template <auto component>
constexpr auto velocity =
    componentOf<bodyOf, &engine::Body::linearVelocity, &engine::Body::setLinearVelocity, component>;
template <auto component>
constexpr auto jointTarget =
    componentOf<jointOf, &engine::TouchJoint::target, &engine::TouchJoint::setTarget, component>;

/// In the order in which they are written.
constexpr Property kProperties[] = {
    objectField<&DisplayObject::x>(&Params::x),
    objectField<&DisplayObject::y>(&Params::y),
    dimension<&engine::Size::width>(&Params::width),
    dimension<&engine::Size::height>(&Params::height),
    objectField<&DisplayObject::xScale>(&Params::xScale),
    objectField<&DisplayObject::yScale>(&Params::yScale),
    objectField<&DisplayObject::alpha>(&Params::alpha),
    objectField<&DisplayObject::rotation>(&Params::rotation),
    maskField<&Mask::x>(&Params::maskX),
    maskField<&Mask::y>(&Params::maskY),
    maskField<&Mask::xScale>(&Params::maskScaleX),
    maskField<&Mask::yScale>(&Params::maskScaleY),
    maskField<&Mask::rotation>(&Params::maskRotation),
    velocity<&Vec2::x>(&Params::vx),
    velocity<&Vec2::y>(&Params::vy),
    jointTarget<&Vec2::x>(&Params::targetX),
    jointTarget<&Vec2::y>(&Params::targetY),
};

/// Puts the target at the given values, and gives the parameters that lead back.
Params jumpToValues(const Target& target, Params params) {
    // With x at 100 and a given x of 40, the target jumps to 40 and the parameter becomes 100.
    // With `delta` it jumps to 140 and the parameter becomes -40, which leads from 140 back to
    // 100.
    for (const Property& property : kProperties) {
        std::optional<double>& value = params.*property.parameter;
        const std::optional<double> present = value ? property.get(target) : std::nullopt;
        // A value the target lacks stays in the parameters unchanged; the tween's constructor
        // passes over it in the same way.
        if (!present) continue;
        property.set(target, params.delta ? *present + *value : *value);
        value = params.delta ? -*value : *present;
    }
    return params;
}

engine::Easing easingNamed(std::string_view name) {
    engine::Easing easing = engine::easing::named(name);
    return easing ? easing : engine::easing::linear;
}

std::string mirrorOf(const std::string& name) {
    // This test must come first, since these names start with "in" too: "inOutQuad" would
    // otherwise become "outOutQuad". A plain "outQuad" gives "inQuad", and a name with neither
    // prefix is its own mirror.
    if (name.starts_with("inOut")) return name;
    if (name.starts_with("in")) return "out" + name.substr(2);
    if (name.starts_with("out")) return "in" + name.substr(3);
    return name;
}

}  // namespace

// The running tween behind a handle. It must be owned by a shared pointer, because each frame
// calls `shared_from_this`.
class ImprovedTween::State : public std::enable_shared_from_this<State> {
public:
    State(engine::Runtime& runtime, Target target, Params params)
        : runtime_(runtime),
          target_(std::move(target)),
          params_(std::move(params)),
          easing_(easingNamed(params_.transition)),
          bounceEasing_(
              easingNamed(params_.transitionBounce.empty() ? mirrorOf(params_.transition) : params_.transitionBounce)),
          fractionUsed_(params_.onFrac.size()),
          prevTime_(runtime.now()) {
        const bool movesAJoint = params_.targetX || params_.targetY || params_.parametrizedCurveTarget.curve;
        engine::require(!movesAJoint || !target_.object,
                        "ERROR : WFTransitionImproved : to - only a joint has a target point");
        for (const Property& property : kProperties) {
            const std::optional<double> value = params_.*property.parameter;
            // Only a value that is given and that the target has makes a track. The start is read
            // here, once: with x at 100, a given 40 ends at 40, or at 140 with `delta`.
            if (const std::optional<double> start = value ? property.get(target_) : std::nullopt) {
                tracks_.push_back({&property, *start, params_.delta ? *start + *value : *value});
            }
        }
        if (params_.delta) params_.parametrizedCurve = params_.parametrizedCurveTarget = {};
        // The shared pointer keeps the tween whole while its listeners cancel it and start others.
        frames_ = runtime.events().on(
            engine::kEnterFrame, [this](const engine::FrameEvent& frame) { shared_from_this()->onFrame(frame.time); });
    }

    bool paused = false;
    double timeScale = 1;
    engine::Lifetime owner = engine::Lifetime::forever();

    // A dead owner makes the tween inactive at once, though its frame subscription stays until the
    // next frame.
    bool isActive() const { return !ended_ && owner.isAlive(); }

    void cancel() { end(params_.onCancel); }

private:
    struct Track {
        const Property* property;
        double start;
        double end;
    };

    void onFrame(Millis time) {
        // The clock moves on before the pause test, so paused time is dropped: after a pause of
        // 300 ms, the first running frame adds only the time since the frame before it.
        const Millis gone = time - std::exchange(prevTime_, time);
        // Reached when the owner has gone: the subscription is dropped and no listener is called.
        if (!isActive()) return frames_.reset();
        if (paused) return;
        if (!target_.exists()) {
            runtime_.log().print("Transition Warning: Object Missing. Cancelling transition.");
            return cancel();
        }

        // The scale applies to the delay as well: at 2, a delay of 100 ms is over after 50 ms.
        timePassed_ += gone * timeScale;
        const Millis elapsed = timePassed_ - params_.delay;
        if (elapsed <= kRoundingSlack) return;
        // `started_` is not reset by a loop, so `onStart` runs once per tween and not once per
        // cycle.
        if (!std::exchange(started_, true)) call(params_.onStart);
        if (!isActive()) return;

        // With a time of 500 ms, an elapsed 499.9999995 ms already counts as the end. A time of
        // zero never gets to `step`, which divides by it, but completes or loops on the first
        // frame after the delay.
        if (elapsed + kRoundingSlack < params_.time) {
            step(elapsed);
        } else if (params_.loopCount == 0) {
            complete();
        } else {
            loop();
        }
    }

    void step(Millis elapsed) {
        // Fractions are reported before the write, so a listener still sees the values of the
        // previous frame. One that cancels the tween also prevents this frame's write.
        reportFractionsUpTo((elapsed + kRoundingSlack) / params_.time);
        if (isActive()) write(easing_(elapsed / params_.time), elapsed);
    }

    void complete() {
        // Progress is exactly 1 here, without the easing, so each track lands on its end value
        // whatever the last frame's time was. Unlike in `step`, the fraction listeners see these
        // values already written.
        write(1, params_.time);
        reportFractionsUpTo(1);
        end(params_.onComplete);
    }

    void loop() {
        // A count of 2 gives three cycles in all. A negative count is never lowered, so it never
        // reaches the zero that completes the tween.
        if (params_.loopCount > 0) --params_.loopCount;
        // Must come before `reverse`, which changes the fractions, and before the flags are
        // cleared for the next cycle.
        reportFractionsUpTo(1);
        if (!isActive()) return;
        if (params_.loopDirection == Params::LoopDirection::kBounce) reverse();
        // The next cycle starts just past the delay, which is therefore waited for only once. Time
        // beyond the end of the finished cycle is not carried over.
        timePassed_ = params_.delay;
        fractionUsed_.assign(fractionUsed_.size(), false);
        call(params_.onLoop);
    }

    void reverse() {
        for (Track& track : tracks_) std::swap(track.start, track.end);
        std::swap(easing_, bounceEasing_);
        // A fraction keeps its place on the path: 0.25 on the way out becomes 0.75 on the way
        // back, and the listener is given 0.75 there. The next reversal restores 0.25.
        for (FractionListener& record : params_.onFrac) record.fraction = 1 - record.fraction;
    }

    void write(double progress, Millis elapsed) {
        // `std::lerp` gives exactly `end` at 1 and extrapolates when an easing leaves the range
        // from 0 to 1.
        for (const Track& track : tracks_) track.property->set(target_, std::lerp(track.start, track.end, progress));
        // Curves come after the tracks, so a position curve has the last word over tracks of `x`
        // and `y`. They follow elapsed time and not eased progress: with `startT` 100, the curve
        // is asked for 350 at 250 ms.
        if (const auto& [startT, curve] = params_.parametrizedCurve; curve && target_.object) {
            target_.object->setPosition(curve(startT + elapsed.count()));
        }
        if (const auto& [startT, curve] = params_.parametrizedCurveTarget; curve) {
            if (const auto joint = jointOf(target_)) joint->setTarget(curve(startT + elapsed.count()));
        }
    }

    void reportFractionsUpTo(double reached) {
        // Listeners passed in the same frame run in list order, not by size of fraction. The test
        // of `isActive` in each round stops the rest once one of them cancels the tween.
        for (std::size_t i = 0; i < params_.onFrac.size() && isActive(); ++i) {
            const FractionListener& record = params_.onFrac[i];
            if (fractionUsed_[i] || record.fraction > reached) continue;
            // Marked before the call, so each listener runs at most once per cycle.
            fractionUsed_[i] = true;
            if (record.listener) record.listener(record.fraction);
        }
    }

    /// Ended comes first, so that a listener that cancels this tween finds nothing to do.
    void end(const std::function<void()>& outcome) {
        if (!isActive()) return;
        ended_ = true;
        frames_.reset();
        // `call` tests the owner each time, so if `onStop` destroys the owner, the outcome
        // listener is not called.
        call(params_.onStop);
        call(outcome);
    }

    void call(const std::function<void()>& listener) const {
        if (listener && owner.isAlive()) listener();
    }

    engine::Runtime& runtime_;
    const Target target_;
    // Must stay declared before the easings and `fractionUsed_`: members are initialised in the
    // order of declaration, and those are computed from `params_`.
    Params params_;
    std::vector<Track> tracks_;
    engine::Easing easing_;
    engine::Easing bounceEasing_;
    std::vector<bool> fractionUsed_;
    Millis prevTime_;
    /// In the present cycle, the delay included.
    Millis timePassed_{};
    bool started_ = false;
    bool ended_ = false;
    engine::Subscription frames_;
};

void ImprovedTween::cancel() const {
    // The locked pointer keeps the state alive until its listeners have returned, even if one of
    // them makes the list drop it.
    if (const auto state = state_.lock()) state->cancel();
}

void ImprovedTween::pause() const {
    if (const auto state = state_.lock()) state->paused = true;
}

void ImprovedTween::resume() const {
    if (const auto state = state_.lock()) state->paused = false;
}

void ImprovedTween::setTimeScale(double timeScale) const {
    if (const auto state = state_.lock()) state->timeScale = timeScale;
}

bool ImprovedTween::isActive() const {
    const auto state = state_.lock();
    return state && state->isActive();
}

const ImprovedTween& ImprovedTween::tieTo(engine::Lifetime owner) const {
    // Until this is called the owner lives forever; a later call replaces the earlier owner.
    if (const auto state = state_.lock(); state && state->isActive()) state->owner = std::move(owner);
    return *this;
}

WFTransitionImproved::WFTransitionImproved(engine::Runtime& runtime) : runtime_(runtime) {}

ImprovedTween WFTransitionImproved::to(DisplayObject& target, Params params) {
    return add(std::make_shared<ImprovedTween::State>(runtime_, Target{.object = target}, std::move(params)));
}

ImprovedTween WFTransitionImproved::to(const std::shared_ptr<engine::TouchJoint>& joint, Params params) {
    return add(std::make_shared<ImprovedTween::State>(runtime_, Target{.joint = joint}, std::move(params)));
}

ImprovedTween WFTransitionImproved::from(DisplayObject& target, Params params) {
    // The jump must happen before `to`, whose constructor reads the start values from the target
    // as it then stands.
    return to(target, jumpToValues({.object = target}, std::move(params)));
}

ImprovedTween WFTransitionImproved::from(const std::shared_ptr<engine::TouchJoint>& joint, Params params) {
    return to(joint, jumpToValues({.joint = joint}, std::move(params)));
}

void WFTransitionImproved::pauseAll() {
    for (const auto& tween : tweens_) tween->paused = true;
}

void WFTransitionImproved::resumeAll() {
    for (const auto& tween : tweens_) tween->paused = false;
}

void WFTransitionImproved::cancelAll() {
    // Listeners run by a cancel may start new tweens, which changes `tweens_`, so the loop runs
    // over a copy. Tweens started that way are not cancelled.
    const auto running = tweens_;
    for (const auto& tween : running | std::views::reverse) tween->cancel();
}

std::size_t WFTransitionImproved::activeCount() const {
    // Ended tweens stay in the list until the next one is added, so its size would count too many.
    return std::ranges::count_if(tweens_, [](const auto& tween) { return tween->isActive(); });
}

ImprovedTween WFTransitionImproved::add(std::shared_ptr<ImprovedTween::State> tween) {
    // The only place where ended tweens are dropped; until then they keep their parameters and
    // whatever the listeners have captured.
    std::erase_if(tweens_, [](const auto& known) { return !known->isActive(); });
    return ImprovedTween(tweens_.emplace_back(std::move(tween)));
}

}  // namespace wfkit
