/*
 * Builds a text over offset copies of itself and turns the moves, fades and scalings of its script
 * into tweens of the whole group. A visitor picks the matching overload, which works out the
 * target and the size of the change, and a shared last step derives the duration. Function entries
 * are called at once.
 */
#include "game/Screens/ScreenGame/FeedbackLabel.h"

#include <cmath>

#include "game/GameContext.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {

FeedbackLabel::FeedbackLabel(const GameContext& context, const FeedbackLabelParams& params)
    : Group(context.runtime), context_(context), transitions_(params.transitions) {
    insert(context.style.newText({.style = params.style, .label = params.label}));
    for (const auto& [style, offsetX, offsetY] : params.shadows) {
        insertAt(0, context.style.newText({.style = style, .label = params.label, .x = offsetX, .y = offsetY}));
    }
    setPosition({params.x.value_or(context.screen.centerX), params.y.value_or(context.screen.centerY)});
}

void FeedbackLabel::transition() {
    for (const LabelTransition& entry : transitions_) executeTransition(entry);
}

void FeedbackLabel::executeTransition(const LabelTransition& entry) {
    std::visit([this](const auto& step) { run(step); }, entry);
}

void FeedbackLabel::run(const LabelTransitionMove& move) {
    // The target counts from where the label is now, so two moves started together do not add up.
    tween({.x = x + move.dx, .y = y + move.dy}, std::hypot(move.dx, move.dy), move.timing);
}

void FeedbackLabel::run(const LabelTransitionAlpha& fade) {
    tween({.alpha = fade.alpha}, std::abs(fade.alpha - alpha), fade.timing);
}

void FeedbackLabel::run(const LabelTransitionScale& scale) {
    // An axis without a target counts as unchanged.
    const double change = std::hypot(scale.xScale.value_or(xScale) - xScale, scale.yScale.value_or(yScale) - yScale);
    tween({.xScale = scale.xScale, .yScale = scale.yScale}, change, scale.timing);
}

void FeedbackLabel::tween(wfkit::ImprovedTweenParams target, double change, const LabelTiming& timing) {
    // A change of 100 at speed 0.5 takes 200 ms.
    target.time = timing.speed > 0 ? engine::Millis(change / timing.speed) : timing.time;
    target.delay = timing.delay;
    target.transition = timing.transition;
    target.onComplete = timing.onComplete;
    startTransition(context_.improvedTransitions.to(*this, std::move(target)));
}

}  // namespace game
