/*
 * Starts engine tweens and files them by id in the inherited registry. The three starting methods
 * free the id, create the tween and then adopt it, in that order; a tween that is already running
 * goes straight to adoption.
 */
#include "wfkit/Core/WFTransition.h"

namespace wfkit {

std::string WFTransition::transitionTo(engine::DisplayObject& target, engine::TweenParams params, std::string_view id) {
    // After a failed vacate this object may be gone, so the return must come before `tweens_` or
    // any other member is touched.
    if (!vacateTransition(id)) return {};
    return adoptTween(tweens_.to(target, std::move(params)), id);
}

std::string WFTransition::transitionFrom(engine::DisplayObject& target, engine::TweenParams params,
                                         std::string_view id) {
    if (!vacateTransition(id)) return {};
    return adoptTween(tweens_.from(target, std::move(params)), id);
}

std::string WFTransition::transitionTracks(engine::TweenParams params, std::string_view id) {
    if (!vacateTransition(id)) return {};
    return adoptTween(tweens_.animate(*this, std::move(params)), id);
}

std::string WFTransition::addTransitionHandle(engine::Tween handle, std::string_view id) {
    return adoptTween(std::move(handle), id);
}

}  // namespace wfkit
