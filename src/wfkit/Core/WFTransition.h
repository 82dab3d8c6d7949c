/// The mix-in that gives an object a registry of engine tweens, to pause, resume and cancel by id or all together.
/// They end with the object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Tweens.h"

namespace wfkit {

class TransitionControls : public virtual engine::Trackable {
public:
    explicit TransitionControls(engine::Tweens& tweens) : tweens_(tweens) {}

    /// Each cancels the tween under `id` first, so the new one reads its start values after the old one's `onCancel`.
    /// Each gives the id used, which is the next free number when none was given.
    std::string transitionTo(engine::DisplayObject& target, engine::TweenParams params, std::string_view id = {});
    std::string transitionFrom(engine::DisplayObject& target, engine::TweenParams params, std::string_view id = {});
    /// Tweens `params.tracks` alone.
    std::string transitionTracks(engine::TweenParams params, std::string_view id = {});
    /// Adopts a tween that is already running.
    std::string addTransitionHandle(engine::Tween handle, std::string_view id = {});

    void pauseTransition(std::string_view id) { tweenNamed(id).pause(); }
    void resumeTransition(std::string_view id) { tweenNamed(id).resume(); }
    void cancelTransition(std::string_view id) { tweenNamed(id).cancel(); }
    /// Running or paused.
    bool hasTransition(std::string_view id) const { return tweenNamed(id).isActive(); }

    void pauseAllTransitions();
    void resumeAllTransitions();
    /// Also cancels the tweens that the `onCancel` listeners start.
    void cancelAllTransitions();

private:
    struct Entry {
        std::string id;
        engine::Tween tween;
    };

    engine::Tween tweenNamed(std::string_view id) const;
    void vacate(std::string_view id);
    std::string nextIndex() const;

    engine::Tweens& tweens_;
    std::vector<Entry> transitions_;
};

}  // namespace wfkit
