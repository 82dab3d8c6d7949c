/// What `Tweens` announces among the runtime's events.
#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/motion/Tweens.h"

namespace engine {

/// For every tween, inside the call that makes it.
inline constexpr Event<Tween> kTweenCreated{"tweenCreated"};

}  // namespace engine
