/*
 * Builds a text with an optional shadow copy and plays one transition over the whole group; a
 * finished and a stopped transition both leave through `onCompleteAnimation`.
 */
#include "wfkit/Presentation/WFAnimatedLabel.h"

#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

constexpr double kRise = 20;
constexpr double kFinalScale = 1.2;
constexpr engine::Millis kPlayTime = 500ms;

}  // namespace

WFAnimatedLabel::WFAnimatedLabel(const Context& context, const AnimatedLabelParams& params)
    : Group(context.runtime), tweens_(context.improvedTransitions) {
    if (params.shadowStyle) {
        insert(context.style.newText({params.shadowStyle, params.label})).setPosition(params.shadowOffset);
    }
    insert(context.style.newText({params.defaultStyle, params.label}));
    setPosition({params.x.value_or(context.screen.centerX), params.y.value_or(context.screen.centerY)});
}

void WFAnimatedLabel::play(std::function<void()> callback) {
    callback_ = std::move(callback);
    // The goal is relative to the present y, so a label at 300 moves to 280. Nothing here restores
    // position, scale or alpha for a second play.
    startTransition(tweens_.to(*this, {.y = y - kRise,
                                       .xScale = kFinalScale,
                                       .yScale = kFinalScale,
                                       .alpha = 0,
                                       .time = kPlayTime,
                                       .transition = "inQuad",
                                       .onComplete = [this] { onCompleteAnimation(); }}));
}

void WFAnimatedLabel::stop() {
    cancelAllTransitions();
    onCompleteAnimation();
}

void WFAnimatedLabel::onCompleteAnimation() {
    // The callback is moved out before it runs, so it may itself call `play` with a new one, and a
    // second completion finds nothing to call.
    if (const auto callback = std::exchange(callback_, {})) callback();
}

}  // namespace wfkit
