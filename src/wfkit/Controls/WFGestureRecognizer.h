/// Reports a tap, or a swipe in one of eight directions, made by one or more fingers that all agree. A swipe is
/// reported as soon as every finger has gone far enough and a tap when the last one lifts; after either, nothing more
/// is until another finger lands.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/display/DisplayObject.h"
#include "engine/input/Input.h"
#include "wfkit/Core/Callback.h"

namespace wfkit {

enum class Gesture {
    kGestureTap,
    kGestureSwipeLeft,
    kGestureSwipeUpperLeft,
    kGestureSwipeUpperRight,
    kGestureSwipeBottomLeft,
    kGestureSwipeBottomRight,
    kGestureSwipeRight,
    kGestureSwipeDown,
    kGestureSwipeUp
};

struct GestureTouch {
    /// The finger's latest.
    engine::TouchEvent event;
    std::optional<Gesture> gesture;
};
using GestureTouches = std::map<engine::TouchId, GestureTouch>;

struct GestureParams {
    /// Recognition starts with a touch that lands less than this object's whole width and height from its origin.
    engine::Handle<engine::DisplayObject> group;
    /// Receives, and consumes, the touches.
    engine::Handle<engine::DisplayObject> parentGroup;
    /// With the number of fingers. It may destroy the recogniser.
    Callback<Gesture, int, const GestureTouches&> callback;
    double minHorizontalDeltaForSwipe = 30;
    double verticalLimitForHorizontalSwipe = 20;
    double minVerticaDeltaForSwipe = 30;
    double horizontalLimitForVerticalSwipe = 20;
    double deltaLimitForTap = 10;
};

class WFGestureRecognizer {
public:
    /// Does not listen yet.
    explicit WFGestureRecognizer(GestureParams params);
    WFGestureRecognizer(const WFGestureRecognizer&) = delete;
    WFGestureRecognizer& operator=(const WFGestureRecognizer&) = delete;
    ~WFGestureRecognizer();

    /// Switches multitouch on, for the whole application.
    void start();
    void stop(bool keepMultiTouchEnabled = false);

private:
    void onTouch(const engine::TouchEvent& event);
    void trackFocus(const engine::TouchEvent& event);
    void releaseTouches();
    bool isInArea(engine::Vec2 position) const;
    std::optional<Gesture> gestureOf(const engine::TouchEvent& event) const;
    std::optional<Gesture> swipeOf(engine::Vec2 travel) const;
    void analyse();

    GestureParams params_;
    engine::Input& input_;
    bool startRecognizing_ = false;
    GestureTouches touches_;
    /// Those that are down, whether they take part or not.
    std::set<engine::TouchId> touchIDs_;
    engine::Subscription listener_;
};

}  // namespace wfkit
