/// Starts a tween through whichever kind of registry a content has. The easing is given by name for both.
#pragma once

#include "wfkit/Core/WFTransition.h"
#include "wfkit/Core/WFTransitionImproved.h"

namespace wfkit {

/// Leaves out what only the library's own tweens can do.
void performTransition(WFTransition& content, engine::DisplayObject& object, ImprovedTweenParams params,
                       std::string_view id = {});
void performTransition(WFTransitionImproved& tweens, ImprovedTransitionControls& content, engine::DisplayObject& object,
                       ImprovedTweenParams params, std::string_view id = {});

}  // namespace wfkit
