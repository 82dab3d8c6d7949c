/// The mix-in that gives an object a registry of engine tweens.
#pragma once

#include "engine/motion/Tweens.h"
#include "wfkit/Core/TweenRegistry.h"

namespace wfkit {

class WFTransition : public TweenRegistry<engine::Tween> {
public:
    explicit WFTransition(engine::Tweens& tweens) : tweens_(tweens) {}

    /// Each cancels the tween under `id` first, so the new one reads its start values after the old one's `onCancel`.
    /// Each gives the id used, which is the next free number when none was given, and nothing when that `onCancel` has
    /// destroyed this object.
    std::string transitionTo(engine::DisplayObject& target, engine::TweenParams params, std::string_view id = {});
    std::string transitionFrom(engine::DisplayObject& target, engine::TweenParams params, std::string_view id = {});
    /// Tweens `params.tracks` alone.
    std::string transitionTracks(engine::TweenParams params, std::string_view id = {});
    /// Adopts a tween that is already running.
    std::string addTransitionHandle(engine::Tween handle, std::string_view id = {});

private:
    engine::Tweens& tweens_;
};

}  // namespace wfkit
