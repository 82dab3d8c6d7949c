#include "wfkit/Core/WFTransition.h"

#include <algorithm>

namespace wfkit {
namespace {

/// A cancelled tween's `onCancel` may start another, which is cancelled in turn. One that restarts itself every time
/// would never let that end.
constexpr int kMaxCancelRounds = 16;
constexpr std::string_view kEndlessRestart = "ERROR : WFTransition : cancel - onCancel keeps restarting its transition";

}  // namespace

std::string TransitionControls::transitionTo(engine::DisplayObject& target, engine::TweenParams params,
                                             std::string_view id) {
    vacate(id);
    return addTransitionHandle(tweens_.to(target, std::move(params)), id);
}

std::string TransitionControls::transitionFrom(engine::DisplayObject& target, engine::TweenParams params,
                                               std::string_view id) {
    vacate(id);
    return addTransitionHandle(tweens_.from(target, std::move(params)), id);
}

std::string TransitionControls::transitionTracks(engine::TweenParams params, std::string_view id) {
    vacate(id);
    return addTransitionHandle(tweens_.animate(*this, std::move(params)), id);
}

std::string TransitionControls::addTransitionHandle(engine::Tween handle, std::string_view id) {
    vacate(id);
    std::erase_if(transitions_, [](const Entry& entry) { return !entry.tween.isActive(); });
    handle.tieTo(*this);
    return transitions_.emplace_back(Entry{id.empty() ? nextIndex() : std::string(id), std::move(handle)}).id;
}

void TransitionControls::pauseAllTransitions() {
    for (const Entry& entry : transitions_) entry.tween.pause();
}

void TransitionControls::resumeAllTransitions() {
    for (const Entry& entry : transitions_) entry.tween.resume();
}

void TransitionControls::cancelAllTransitions() {
    for (int round = 0; !transitions_.empty(); ++round) {
        engine::require(round < kMaxCancelRounds, kEndlessRestart);
        for (const Entry& entry : std::exchange(transitions_, {})) entry.tween.cancel();
    }
}

engine::Tween TransitionControls::tweenNamed(std::string_view id) const {
    const auto found = std::ranges::find(transitions_, id, &Entry::id);
    return found == transitions_.end() ? engine::Tween{} : found->tween;
}

void TransitionControls::vacate(std::string_view id) {
    for (int round = 0; hasTransition(id); ++round) {
        engine::require(round < kMaxCancelRounds, kEndlessRestart);
        cancelTransition(id);
    }
}

std::string TransitionControls::nextIndex() const {
    int index = 1;
    while (hasTransition(std::to_string(index))) ++index;
    return std::to_string(index);
}

}  // namespace wfkit
