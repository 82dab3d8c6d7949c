#include "wfkit/Core/WFTransition.h"

namespace wfkit {

std::string TransitionControls::transitionTo(engine::DisplayObject& target, engine::TweenParams params,
                                             std::string_view id) {
    if (!vacateTransition(id)) return {};
    return adoptTween(tweens_.to(target, std::move(params)), id);
}

std::string TransitionControls::transitionFrom(engine::DisplayObject& target, engine::TweenParams params,
                                               std::string_view id) {
    if (!vacateTransition(id)) return {};
    return adoptTween(tweens_.from(target, std::move(params)), id);
}

std::string TransitionControls::transitionTracks(engine::TweenParams params, std::string_view id) {
    if (!vacateTransition(id)) return {};
    return adoptTween(tweens_.animate(*this, std::move(params)), id);
}

std::string TransitionControls::addTransitionHandle(engine::Tween handle, std::string_view id) {
    return adoptTween(std::move(handle), id);
}

}  // namespace wfkit
