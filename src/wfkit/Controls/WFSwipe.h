/// Turns a quick or a long drag on any display object into `kSwipe` events on that object. The touches are not
/// consumed.
#pragma once

#include <limits>

#include "engine/display/DisplayObject.h"
#include "engine/input/Input.h"

namespace wfkit {

enum class SwipeDirection { kLeft, kRight, kUp, kDown };

/// The touch event that made the swipe. A diagonal one makes two, the horizontal first.
struct SwipeEvent : engine::TouchEvent {
    SwipeDirection direction = SwipeDirection::kLeft;
};
inline constexpr engine::Event<SwipeEvent> kSwipe{"swipe"};

struct SwipeParams {
    /// The least mean speed on an axis, in units a second, at which a release swipes.
    double speedSensitivity = 100;
    /// A touch that travels further than these swipes at once.
    double xLimit = std::numeric_limits<double>::infinity();
    double yLimit = std::numeric_limits<double>::infinity();
};

/// Does nothing when the object has one already. The listener goes with the object.
void addSwipeEventListener(engine::DisplayObject& object, const SwipeParams& params = {});
void removeSwipeEventListener(engine::DisplayObject& object);

}  // namespace wfkit
