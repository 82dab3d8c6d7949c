/*
 * Starts tweens through the engine and lists each one that the engine announces, so that one call
 * can cancel them together. An announcement appends the new tween before `to` or `from` gets it
 * back, and `settleNewest` then takes it off again for a caller who does not want it listed.
 */
#include "wfkit/old/WFTransitionV1.h"

#include "engine/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/motion/TweenEvents.h"

namespace wfkit {

using engine::DisplayObject;
using engine::Tween;

WFTransitionV1::WFTransitionV1(const CoreContext& context) : tweens_(context.runtime.tweens()) {
    creations_ = context.runtime.events().on(engine::kTweenCreated, [this](const Tween& tween) {
        // Ended tweens go whenever a new one comes, which keeps the list from growing with every
        // tween of a long run.
        std::erase_if(listed_, [](const Tween& earlier) { return !earlier.isActive(); });
        listed_.push_back(tween);
    });
}

Tween WFTransitionV1::to(DisplayObject& target, engine::TweenParams params, Listed add) {
    return settleNewest(tweens_.to(target, std::move(params)), add);
}

Tween WFTransitionV1::from(DisplayObject& target, engine::TweenParams params, Listed add) {
    return settleNewest(tweens_.from(target, std::move(params)), add);
}

Tween WFTransitionV1::dissolve(DisplayObject& source, DisplayObject& destination, engine::Millis duration,
                               engine::Millis delay, Listed add) {
    destination.alpha = 0;
    destination.isVisible = true;
    const engine::TweenTrack fadeIn{.get = [&destination] { return destination.alpha; },
                                    .set = [&destination](double alpha) { destination.alpha = alpha; },
                                    .to = 1};
    return to(source, {.alpha = 0, .tracks = {fadeIn}, .time = duration, .delay = delay}, add).tieTo(destination);
}

void WFTransitionV1::cancelAll() {
    // Walks a copy, because a listener that starts a tween during `cancel` appends to `listed_`
    // and would invalidate the loop's iterators.
    for (const Tween& tween : std::vector(listed_)) tween.cancel();
}

/// The engine has just announced `tween`, so it is the last of the list.
Tween WFTransitionV1::settleNewest(Tween tween, Listed add) {
    if (add == Listed::kNo) listed_.pop_back();
    return tween;
}

}  // namespace wfkit
