/*
 * Recognises taps and swipes made by one or more fingers together. While started, onTouch records
 * the latest event and gesture of the fingers in touches_, and analyse calls the callback once all
 * recorded fingers agree on one gesture. That, or the lifting of all of them without agreement,
 * clears the record, and nothing more is analysed until a finger lands in the area.
 */
#include "wfkit/Controls/WFGestureRecognizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Runtime.h"

namespace wfkit {

using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

namespace {

engine::Input& inputOf(const GestureParams& params) {
    engine::require(params.group && params.parentGroup,
                    "ERROR : WFGestureRecognizer - group and parentGroup are required");
    return params.parentGroup->runtime().input();
}

}  // namespace

// input_ is obtained from params_, not from the moved argument, so params_ has to be declared
// before it.
WFGestureRecognizer::WFGestureRecognizer(GestureParams params) : params_(std::move(params)), input_(inputOf(params_)) {}

WFGestureRecognizer::~WFGestureRecognizer() {
    releaseTouches();
}

void WFGestureRecognizer::start() {
    input_.setMultitouch(true);
    listener_ = params_.parentGroup->on(engine::kTouch, [this](const TouchEvent& event) {
        onTouch(event);
        return true;
    });
    touches_.clear();
}

void WFGestureRecognizer::stop(bool keepMultiTouchEnabled) {
    listener_.reset();
    releaseTouches();
    if (!keepMultiTouchEnabled) input_.setMultitouch(false);
}

void WFGestureRecognizer::releaseTouches() {
    if (!touchIDs_.empty() && params_.parentGroup) input_.releaseFocus(*params_.parentGroup);
    touchIDs_.clear();
}

void WFGestureRecognizer::onTouch(const TouchEvent& event) {
    trackFocus(event);
    if (event.phase == TouchPhase::kBegan) {
        if (!isInArea(event.position)) return;
        startRecognizing_ = true;
        touches_[event.id] = {event};
    } else if (startRecognizing_) {
        touches_[event.id] = {event, gestureOf(event)};
        analyse();
    }
}

/// The focus is kept until the last finger lifts: one that lifted elsewhere unheard would hold back every later report.
void WFGestureRecognizer::trackFocus(const TouchEvent& event) {
    if (event.phase == TouchPhase::kBegan) {
        touchIDs_.insert(event.id);
        input_.setFocus(*params_.parentGroup);
    } else if (event.isOver()) {
        touchIDs_.erase(event.id);
        if (touchIDs_.empty()) input_.releaseFocus(*params_.parentGroup);
    }
}

bool WFGestureRecognizer::isInArea(Vec2 position) const {
    if (!params_.group) return false;
    const Vec2 local = params_.group->contentToLocal(position);
    return std::abs(local.x) < params_.group->width() && std::abs(local.y) < params_.group->height();
}

// A moving finger can only swipe and a lifting one only tap. With a tap limit of 10, lifting at
// (6, -8) from the start is a tap, and at (6, -12) it is nothing.
std::optional<Gesture> WFGestureRecognizer::gestureOf(const TouchEvent& event) const {
    const Vec2 travel = event.position - event.start;
    if (!event.isOver()) return swipeOf(travel);
    const bool stayed = std::max(std::abs(travel.x), std::abs(travel.y)) <= params_.deltaLimitForTap;
    return stayed ? std::optional(Gesture::kGestureTap) : std::nullopt;
}

std::optional<Gesture> WFGestureRecognizer::swipeOf(Vec2 travel) const {
    // Demanding more than 0 keeps a resting finger from swiping both ways when a minimum is 0.
    const auto reaches = [](double distance, double least) { return distance > 0 && distance >= least; };
    const bool right = reaches(travel.x, params_.minHorizontalDeltaForSwipe);
    const bool left = reaches(-travel.x, params_.minHorizontalDeltaForSwipe);
    const bool down = reaches(travel.y, params_.minVerticaDeltaForSwipe);
    const bool up = reaches(-travel.y, params_.minVerticaDeltaForSwipe);
    const bool level = std::abs(travel.y) <= params_.verticalLimitForHorizontalSwipe;
    const bool upright = std::abs(travel.x) <= params_.horizontalLimitForVerticalSwipe;

    // The order decides where the thresholds overlap.
    if (right && level) return Gesture::kGestureSwipeRight;
    if (right && down) return Gesture::kGestureSwipeBottomRight;
    if (right && up) return Gesture::kGestureSwipeUpperRight;
    // Left tries its diagonals before the level swipe, unlike right: with minimums of 30 and a
    // vertical limit of 50, (-40, 35) is bottom left while (40, 35) is right.
    if (left && down) return Gesture::kGestureSwipeBottomLeft;
    if (left && up) return Gesture::kGestureSwipeUpperLeft;
    if (left && level) return Gesture::kGestureSwipeLeft;
    if (down && upright) return Gesture::kGestureSwipeDown;
    if (up && upright) return Gesture::kGestureSwipeUp;
    return std::nullopt;
}

void WFGestureRecognizer::analyse() {
    const std::optional<Gesture> gesture = touches_.begin()->second.gesture;
    // A finger that has only landed has no gesture yet and so holds the others back. In a
    // two-finger tap the first to lift keeps its entry, and the callback comes with a count of 2
    // when the second lifts.
    const bool allAgree =
        gesture && std::ranges::all_of(touches_, [&](const auto& entry) { return entry.second.gesture == gesture; });
    const bool allLifted = std::ranges::all_of(touches_, [](const auto& entry) { return entry.second.event.isOver(); });
    if (!allAgree && !allLifted) return;

    startRecognizing_ = false;
    // Emptied before the callback, so touches_ can be cleared or refilled while the callback reads
    // its own map.
    const GestureTouches touches = std::exchange(touches_, {});
    if (allAgree) params_.callback(*gesture, static_cast<int>(touches.size()), touches);
}

}  // namespace wfkit
