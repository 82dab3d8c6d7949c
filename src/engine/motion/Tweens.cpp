/*
 * Runs tweens as sets of tracks, each a getter, a setter and an end value. Display properties are
 * first turned into tracks, so one path serves them and custom numbers alike. Each step advances
 * the running tweens: once the delay is over a tween reads its start values, then writes blended
 * values until an iteration is complete. The list owns the states and handles refer to them
 * weakly; ended ones stay until a sweep.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/motion/TweenEvents.h"

namespace engine {
namespace {

/// Turns the display properties that `params` names into tracks, ahead of the others.
void addPropertyTracks(DisplayObject& target, TweenParams& params) {
    std::vector<TweenTrack> tracks;
    const std::pair<std::optional<double>, double*> fields[] = {{params.x, &target.x},
                                                                {params.y, &target.y},
                                                                {params.xScale, &target.xScale},
                                                                {params.yScale, &target.yScale},
                                                                {params.rotation, &target.rotation},
                                                                {params.alpha, &target.alpha}};
    for (const auto& [to, field] : fields) {
        // The track keeps a bare pointer into the target, so it may be used only while the target
        // lives. `to` and `from` make the target the tween's owner for this.
        if (to) tracks.push_back({[at = field] { return *at; }, [at = field](double value) { *at = value; }, *to});
    }
    if (params.width) {
        tracks.push_back(
            {[&] { return target.width(); }, [&](double value) { target.setWidth(value); }, *params.width});
    }
    if (params.height) {
        tracks.push_back(
            {[&] { return target.height(); }, [&](double value) { target.setHeight(value); }, *params.height});
    }
    params.tracks.insert(params.tracks.begin(), tracks.begin(), tracks.end());
}

}  // namespace

/// Any callback, a track's setter included, may cancel the tween or remove its target, so it checks after each.
struct Tween::State {
    Lifetime owner;
    /// Only ever compared.
    const DisplayObject* target = nullptr;
    TweenParams params;
    Millis createdAt;
    std::vector<Lifetime> ties;
    // Start values, matched to `params.tracks` by position. Empty until `start` fills it, and
    // `write` goes by its size.
    std::vector<double> from;
    /// Into the present iteration; negative during the delay.
    Millis elapsed;
    bool started = false;
    bool paused = false;
    bool ended = false;

    // With no ties, `all_of` is true and the owner alone decides.
    bool isActive() const { return !ended && owner.isAlive() && std::ranges::all_of(ties, &Lifetime::isAlive); }
    bool isRunning() const { return !paused && isActive(); }

    void advance() {
        // Time is added up step by step, so a paused tween stands still with no clock to correct.
        // A delay of 200 ms begins as -200.
        elapsed += kStep;
        if (!hasReached(elapsed, 0ms)) return;
        if (!started) start();
        // Tested before the division below, so a tween of 0 ms ends here and never divides by
        // zero.
        if (hasReached(elapsed, params.time)) {
            finishIteration();
        } else {
            const double fraction = std::max(0.0, elapsed / params.time);
            write(params.transition ? params.transition(fraction) : fraction);
        }
    }

    void start() {
        // Set first, so that `onStart` is called only once even if it throws.
        started = true;
        if (params.onStart) params.onStart();
        // `onStart` may have removed the target, which the getters below would still read.
        if (!isActive()) return;
        for (TweenTrack& track : params.tracks) {
            from.push_back(track.get());
            // Makes the end value absolute, once for all iterations: starting at 40 with a delta
            // of 10, it becomes 50.
            if (params.delta) track.to += from.back();
        }
    }

    void write(double progress) {
        for (std::size_t i = 0; i < from.size() && isActive(); ++i) {
            // Progress outside 0 to 1 goes past the ends, which lets curves overshoot: from 0 to
            // 100, a progress of 1.1 writes 110.
            params.tracks[i].set(std::lerp(from[i], params.tracks[i].to, progress));
        }
    }

    void finishIteration() {
        // Writes the end values themselves, without asking the transition, so the tween lands on
        // them whatever the curve gives at 1.
        write(1);
        if (!isActive()) return;
        if (params.iterations == 1) {
            // Ended before the callback, so a `cancel` inside `onComplete` does nothing and
            // `onCancel` is not called as well.
            ended = true;
            if (params.onComplete) params.onComplete();
            return;
        }
        // Counts down to the last iteration: 3 plays as 3, 2, 1. Endless values are left as they
        // are.
        if (params.iterations > 1) --params.iterations;
        // Keeps the time left over, so repeats hold their rhythm: 510 into a 500 ms iteration is
        // 10 into the next.
        elapsed -= params.time;
        if (params.onRepeat) params.onRepeat();
    }
};

void Tween::cancel() const {
    const auto state = state_.lock();
    if (!state || !state->isActive()) return;
    // Set before the callback, so that cancelling again from inside `onCancel` has no effect.
    state->ended = true;
    if (state->params.onCancel) state->params.onCancel();
}

void Tween::pause() const {
    if (const auto state = state_.lock()) state->paused = true;
}

void Tween::resume() const {
    if (const auto state = state_.lock()) state->paused = false;
}

bool Tween::isActive() const {
    const auto state = state_.lock();
    return state && state->isActive();
}

const Tween& Tween::tieTo(Lifetime owner) const {
    if (const auto state = state_.lock()) state->ties.push_back(std::move(owner));
    return *this;
}

Tweens::Tweens(Runtime& runtime) : runtime_(runtime) {}

Tweens::~Tweens() = default;

Tween Tweens::to(DisplayObject& target, TweenParams params) {
    addPropertyTracks(target, params);
    return add(target, &target, std::move(params));
}

Tween Tweens::from(DisplayObject& target, TweenParams params) {
    addPropertyTracks(target, params);
    // Swaps the two ends. With 100 present and 30 given, the value becomes 30 at once and the
    // tween goes back to 100; as a delta, 30 makes it 130 first.
    for (TweenTrack& track : params.tracks) {
        const double present = track.get();
        track.set(params.delta ? present + track.to : track.to);
        track.to = present;
    }
    // The end values are absolute now; left set, `start` would add the start values to them again.
    params.delta = false;
    return add(target, &target, std::move(params));
}

Tween Tweens::animate(Lifetime owner, TweenParams params) {
    return add(std::move(owner), nullptr, std::move(params));
}

Tween Tweens::add(Lifetime owner, const DisplayObject* target, TweenParams params) {
    // Read before `params` is moved into the state. A negative delay counts as none.
    const Millis delay = std::max(Millis::zero(), params.delay);
    Tween tween(tweens_.emplace_back(std::make_shared<Tween::State>(Tween::State{.owner = std::move(owner),
                                                                                 .target = target,
                                                                                 .params = std::move(params),
                                                                                 .createdAt = runtime_.now(),
                                                                                 .elapsed = -delay})));
    // The tween is in the list already, so a listener can use the handle, even to cancel it.
    runtime_.events().dispatch(kTweenCreated, tween);
    return tween;
}

void Tweens::cancelAllOf(const DisplayObject& target) {
    // Gathered first, because an `onCancel` may start a tween and make the list move while it is
    // walked. Tweens started that way are not cancelled here.
    std::vector<Tween> doomed;
    for (const auto& tween : tweens_) {
        if (tween->target == &target) doomed.emplace_back(tween);
    }
    for (const Tween& tween : doomed) tween.cancel();
}

void Tweens::step() {
    const Millis now = runtime_.now();
    // By index, because callbacks start more.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // Refers to the state on the heap, not to the list's entry, so it holds when a callback
        // makes the list grow. The count taken beforehand leaves new tweens for a later step.
        Tween::State& tween = *tweens_[i];
        // Passes over a tween made at the present time, such as one made earlier in the same step.
        if (!tween.isRunning() || now <= tween.createdAt) continue;
        const bool failed = !runtime_.protect([&tween] { tween.advance(); });
        // One whose last write throws would otherwise try again for ever.
        if (failed && hasReached(tween.elapsed, tween.params.time)) tween.ended = true;
    }
}

std::size_t Tweens::activeCount() const {
    return std::ranges::count_if(tweens_, &Tween::State::isActive);
}

void Tweens::sweep() {
    // Also drops tweens whose owner or tie is gone, which end without a callback.
    std::erase_if(tweens_, [this](const auto& tween) {
        if (tween->isActive()) return false;
        // Not freed in here, where a destructor would find the list half moved.
        runtime_.retire(tween);
        return true;
    });
}

}  // namespace engine
