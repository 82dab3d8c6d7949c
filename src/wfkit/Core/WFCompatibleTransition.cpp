/*
 * Gives both kinds of registry the same call. The first overload translates the parameters into
 * the registry's own type and looks the easing up by its name. The second makes the tween with
 * `tweens` and hands it to `content`, which files it under the id.
 */
#include "wfkit/Core/WFCompatibleTransition.h"

namespace wfkit {

void performTransition(WFTransition& content, engine::DisplayObject& object, ImprovedTweenParams params,
                       std::string_view id) {
    // The fields are copied one by one, so a field added to `ImprovedTweenParams` has no effect
    // here until it is listed too.
    content.transitionTo(object,
                         {.x = params.x,
                          .y = params.y,
                          .xScale = params.xScale,
                          .yScale = params.yScale,
                          .rotation = params.rotation,
                          .alpha = params.alpha,
                          .width = params.width,
                          .height = params.height,
                          .time = params.time,
                          .delay = params.delay,
                          .transition = engine::easing::named(params.transition),
                          .delta = params.delta,
                          .onStart = std::move(params.onStart),
                          .onComplete = std::move(params.onComplete),
                          .onCancel = std::move(params.onCancel)},
                         id);
}

void performTransition(WFTransitionImproved& tweens, ImprovedTransitionControls& content, engine::DisplayObject& object,
                       ImprovedTweenParams params, std::string_view id) {
    content.startTransition(id, tweens.to(object, std::move(params)));
}

}  // namespace wfkit
