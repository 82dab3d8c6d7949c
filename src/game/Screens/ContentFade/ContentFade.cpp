/*
 * Runs two phases in turn on the alpha of the whole content: onStart moves it to the fade-in
 * alpha, and the end of that phase calls finish, which moves it to the fade-out alpha and then
 * pops. A phase that has to wait locks touches, and its callback lifts the lock before the
 * caller's own callback runs.
 */
#include "game/Screens/ContentFade/ContentFade.h"

#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFContentStack.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

constexpr std::string_view kPhase = "phase";

wfkit::BackgroundStyle overlayStyle(FadeOverlayType type, const wfkit::WFScreenDimensions& screen) {
    return {.color = type == FadeOverlayType::kWhiteFadeOverlay ? engine::kWhite : engine::kBlack,
            .width = screen.screenWidth,
            .height = screen.screenHeight};
}

}  // namespace

ContentFade::ContentFade(wfkit::WFContentStack& contentStack, const wfkit::Context& context, FadeParams params)
    : Content(contentStack), params_(std::move(params)) {
    auto& overlay =
        insert(context.style.newBackground({.style = overlayStyle(params_.fadeOverlayType, context.screen)}));
    overlay.setPosition(context.screen.center());
    // The stack has a single lock, which a content that finishes under this one lifts.
    engine::swallowTouches(overlay);
    alpha = params_.initialAlpha;
}

void ContentFade::onStart() {
    active_ = true;
    runPhase(params_.fadeInTime, params_.fadeInAlpha, [this] {
        // finish takes the lock again right after onFadeIn, so touches are free only while that
        // callback runs.
        contentStack().unlockTouch();
        if (params_.onFadeIn) params_.onFadeIn();
        finish();
    });
}

void ContentFade::onStop() {
    deactivate();
    // If a fade-in that is cut short calls finish after this, runPhase sees the flag and ends the
    // second phase at once, without a new tween.
    isStopped_ = true;
    // Unlike a tween, a timer is cancelled without a word, and would leave its lock behind.
    if (hasTimer(kPhase)) contentStack().unlockTouch();
}

void ContentFade::finish() {
    deactivate();
    runPhase(params_.fadeOutTime, params_.fadeOutAlpha, [this] {
        contentStack().popOrStopContent(*this);
        contentStack().unlockTouch();
        if (params_.onFadeOut) params_.onFadeOut();
    });
}

void ContentFade::runPhase(std::optional<engine::Millis> time, double targetAlpha, std::function<void()> then) {
    // The target is set before the callback, so a cancelled or untimed phase still lands on its
    // full value: with no fadeInTime the alpha jumps from 0 to 1, and onFadeIn then runs under a
    // covered screen.
    const auto end = [this, targetAlpha, then = std::move(then)] {
        alpha = targetAlpha;
        then();
    };
    if (isStopped_) return end();

    contentStack().lockTouch();
    if (time) {
        transitionTo(*this, {.alpha = targetAlpha, .time = *time, .onComplete = end, .onCancel = end});
    } else {
        // A timer rather than a direct call, so onStart returns before the callback goes on.
        startTimer(kPhase, 0ms, end);
    }
}

}  // namespace game
