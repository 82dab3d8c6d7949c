/*
 * Draws a labelled square in the middle of the screen that stays hidden until it is started, fades
 * in, and on a touch fades out and asks the stack to pop it. Both fades run under one transition
 * name, so the later replaces the earlier, and the stack's touch lock is held while one runs.
 */
#include "wfkit/Presentation/WFDefaultContent.h"

#include "engine/display/Text.h"
#include "engine/input/Input.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFContentStack.h"

namespace wfkit {

WFDefaultContent::WFDefaultContent(WFContentStack& contentStack) : Content(contentStack) {
    constexpr double kSide = 100;
    const engine::Vec2 center = contentStack.context().screen.center();

    auto& square = add<engine::Rect>(engine::Size{kSide, kSide});
    square.fillColor = {0.75, 0.25, 1, 0.75};
    square.setPosition(center);
    add<engine::Text>(engine::TextOptions{.text = "ContentStack\nDefault Content",
                                          .font = "Helvetica",
                                          .fontSize = 10,
                                          .width = kSide,
                                          .align = engine::TextAlign::kCenter})
        .setPosition(center);
    isVisible = false;
    alpha = 0;
}

void WFDefaultContent::onStart() {
    isVisible = true;
    fadeTo(1);
    touches_ = on(engine::kTouch, [this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::kBegan) finish();
    });
}

void WFDefaultContent::finish() {
    // Dropped before the fade, so that a further touch cannot start the way out again.
    deactivate();
    fadeTo(0, [this] {
        isVisible = false;
        contentStack().popOrStopContent(*this);
    });
}

void WFDefaultContent::fadeTo(double targetAlpha, std::function<void()> then) {
    const auto onOver = [this, then = std::move(then)] {
        contentStack().unlockTouch();
        // Runs on cancellation too, so a content stopped halfway through its closing fade still
        // hides and asks for its pop.
        if (then) then();
    };
    // In this order: the fade that this one replaces unlocks as it is cancelled.
    transitionTo(*this, {.alpha = targetAlpha, .onComplete = onOver, .onCancel = onOver}, "fade");
    contentStack().lockTouch();
}

}  // namespace wfkit
