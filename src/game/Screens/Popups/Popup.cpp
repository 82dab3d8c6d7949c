/*
 * Opens and closes with two named tweens, a fade on the whole popup and a scale on its panel.
 * Opening and closing use the same names, so a close that comes early takes over from the tweens
 * still running. The active flag gates finish: it is set by onStart and cleared by the first
 * finish or by onStop.
 */
#include "game/Screens/Popups/Popup.h"

#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFContentStack.h"

namespace game {
namespace {

constexpr engine::Millis kFadeTime = 200ms;
constexpr engine::Millis kGrowTime = 300ms;
constexpr engine::Millis kShrinkTime = 150ms;
constexpr double kShutScale = 0.001;
constexpr std::string_view kFadeTween = "fade";
constexpr std::string_view kScaleTween = "scale";

engine::Rect& addBackdrop(engine::Group& popup, engine::Size size) {
    auto& backdrop = popup.add<engine::Rect>(size);
    backdrop.fillColor = engine::Color::gray(0, 0.5);
    engine::swallowTouches(backdrop);
    return backdrop;
}

}  // namespace

Popup::Popup(wfkit::WFContentStack& contentStack, const GameContext& context)
    : Content(contentStack),
      context_(context),
      backdrop_(addBackdrop(*this, context.screen.size())),
      contentGroup_(add<engine::Group>()) {
    setPosition(context.screen.center());
    isVisible = false;
    alpha = 0;
}

void Popup::tint(engine::Handle<Background> background, BackgroundColor color) {
    background_ = std::move(background);
    // The colour handed back is kept for finish to restore. A second call would overwrite it, so a
    // popup should tint once.
    if (background_) initialBackgroundColor_ = background_->changeBackgroundColor(color);
}

void Popup::onStart() {
    active_ = true;
    contentStack().lockTouch();
    isVisible = true;
    transitionTo(*this, {.alpha = 1, .time = kFadeTime}, kFadeTween);

    // Hung on the growth, which at 300 ms outlasts the fade at 200 ms, and on its cancellation
    // too, so that an interrupted opening does not leave the stack locked.
    const auto unlock = [this] { contentStack().unlockTouch(); };
    contentGroup_.setScale(kShutScale);
    transitionTo(contentGroup_,
                 {.xScale = 1,
                  .yScale = 1,
                  .time = kGrowTime,
                  .transition = engine::easing::outBack,
                  .onComplete = unlock,
                  .onCancel = unlock},
                 kScaleTween);
    context_.audio.playSound(kSFXPopupPop);
}

void Popup::finish(std::function<void()> onComplete) {
    // A call before the start, after a stop or during the closing does nothing, and its onComplete
    // is dropped.
    if (!std::exchange(active_, false)) return;
    if (background_) background_->changeBackgroundColor(initialBackgroundColor_);
    // Ahead of the lock, which the end of an opening that is still under way would lift.
    transitionTo(contentGroup_, {.xScale = kShutScale, .yScale = kShutScale, .time = kShrinkTime}, kScaleTween);
    contentStack().lockTouch();

    // The callback comes last, after the unlock, so that a lock it takes, for instance by opening
    // another popup, is not lifted again here.
    const auto leave = [this, onComplete = std::move(onComplete)] {
        isVisible = false;
        contentStack().popOrStopContent(*this);
        contentStack().unlockTouch();
        if (onComplete) onComplete();
    };
    // Leaving waits for the fade, because the shrink is over after 150 of its 200 ms.
    transitionTo(*this, {.alpha = 0, .time = kFadeTime, .onComplete = leave, .onCancel = leave}, kFadeTween);
    // Runs as the closing tweens start, not when they end, so a subclass can move its own parts
    // out alongside them.
    onFinish();
}

}  // namespace game
