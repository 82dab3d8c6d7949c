/*
 * Turns raw touches into drags, flings and zoom steps for the map. `MapHitArea` tracks fingers by
 * id: below two it lands or drags one, from two on it pinches, and a quick end of the last tracked
 * finger flings. `MapOverlay` keeps its own count of fingers and dispatches movements and second
 * fingers to the hit area. It reports a touch as handled only during a pinch, so a single finger
 * goes on to what lies beneath.
 */
#include "wfkit/Scrolling/MapTouches.h"

#include "engine/Runtime.h"

namespace wfkit {

using engine::Bounds;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

namespace {

/// The ratio of squared finger distances that makes one zoom step.
constexpr double kZoomSensitivity = 1.1;
constexpr double kZoomSpeed = 1.05;
/// Only a touch shorter than this flings.
constexpr engine::Millis kFlingTimeLimit = 250ms;
/// A finger this close to the overlay's edge is taken to be leaving it.
constexpr double kEdgeBand = 5;

void coverInvisibly(engine::Rect& surface, const Bounds& view) {
    surface.setPosition(view.center());
    surface.isVisible = false;
    surface.isHitTestable = true;
}

}  // namespace

MapHitArea::MapHitArea(engine::Runtime& runtime, const Bounds& view, Actions actions)
    : Rect(runtime, view.size()), actions_(std::move(actions)) {
    coverInvisibly(*this, view);
}

void MapHitArea::setEnabled(bool enabled) {
    if (!enabled) {
        listener_.reset();
        forgetTouches();
    } else if (!listener_) {
        listener_ = on(engine::kTouch, [this](const TouchEvent& event) {
            onTouch(event);
            return true;
        });
    }
}

void MapHitArea::forgetTouches() {
    touches_.clear();
    lastPosition_.reset();
    start_.reset();
    runtime().input().releaseFocus(*this);
}

void MapHitArea::onTouch(const TouchEvent& event) {
    if (event.isOver()) return lift(event);
    if (event.phase == TouchPhase::kBegan) return begin(event);
    // An untracked finger counts as landing even when it is already moving, as happens when
    // something on the map took its landing and the overlay hands on its movements.
    if (touches_.size() < 2) return touches_.contains(event.id) ? drag(event) : begin(event);
    if (zoomEnabled) return pinch(event);
    // The finger is counted anew at its next movement.
    touches_.erase(event.id);
    lastPosition_.reset();
}

void MapHitArea::begin(const TouchEvent& event) {
    lastPosition_ = touches_[event.id] = event.position;
    start_ = Start{event.position, event.time};
    runtime().input().setFocus(*this);
    actions_.hold();
}

void MapHitArea::drag(const TouchEvent& event) {
    // After a lift the last position is empty, which gives a movement of zero instead of a jump to
    // the remaining finger.
    const Vec2 movement = event.position - lastPosition_.value_or(event.position);
    lastPosition_ = touches_[event.id] = event.position;
    actions_.hold();
    actions_.drag(movement);
}

void MapHitArea::pinch(const TouchEvent& event) {
    touches_[event.id] = event.position;
    const Vec2 between = touches_.begin()->second - std::next(touches_.begin())->second;
    const double delta = between.x * between.x + between.y * between.y;
    if (!lastTouchesDelta_) lastTouchesDelta_ = delta;

    // Example: with the fingers last 100 units apart (10000 squared), a step needs more than 11000
    // squared, about 105 apart, or less than 9091, about 95 apart. The scale is then 1.05 or 0.95,
    // one step per event however far the fingers went.
    const bool spreads = *lastTouchesDelta_ * kZoomSensitivity < delta;
    const bool closes = delta * kZoomSensitivity < *lastTouchesDelta_;
    if (!spreads && !closes) return;
    lastTouchesDelta_ = delta;
    actions_.zoom(spreads ? kZoomSpeed : 2 - kZoomSpeed);
}

void MapHitArea::lift(const TouchEvent& event) {
    const bool wasTracked = touches_.erase(event.id) > 0;
    // A finger that remains goes on from wherever it is seen next.
    lastPosition_.reset();
    if (wasTracked && touches_.empty()) {
        // The fling reads `start_`, so it must come before `forgetTouches`. A cancelled touch does
        // not fling.
        if (event.phase == TouchPhase::kEnded) flingIfQuick(event);
        forgetTouches();
    }
    actions_.lift(event);
}

void MapHitArea::flingIfQuick(const TouchEvent& event) {
    const engine::Millis duration = event.time - start_->time;
    // A duration of zero would divide by zero below. 50 units in 100 ms give 0.5 units per
    // millisecond.
    if (duration == 0ms || engine::hasReached(duration, kFlingTimeLimit)) return;
    actions_.fling((event.position - start_->position) / duration.count());
}

MapOverlay::MapOverlay(engine::Runtime& runtime, const Bounds& view, MapHitArea& hitArea)
    : Rect(runtime, view.size()), view_(view), hitArea_(hitArea) {
    coverInvisibly(*this, view);
    on(engine::kTouch, *this, [this](const TouchEvent& event) { return onTouch(event); });
    // For a finger that lifts outside the view.
    runtime.events().on(engine::kTouch, *this, [this](const TouchEvent& event) {
        if (event.isOver()) countOff(event.id);
    });
}

void MapOverlay::countOff(engine::TouchId id) {
    if (touches_ > 0) --touches_;
    if (firstTouch_ && (touches_ == 0 || firstTouch_->id == id)) firstTouch_.reset();
}

void MapOverlay::forgetTouches() {
    touches_ = 0;
    firstTouch_.reset();
}

bool MapOverlay::onTouch(const TouchEvent& event) {
    const bool begins = event.phase == TouchPhase::kBegan;
    // A first finger that lands again, or that the input no longer reports as down, has ended
    // unseen, so the count starts afresh.
    if (begins && hasMissedAnEnd(event.id)) forgetTouches();

    // A lone moving finger is counted off near the edge, for instance at x = 315 in a view that
    // ends at 320. With two down the test is off, so a pinch may run up to the edge.
    if (event.isOver() || (!begins && touches_ < 2 && isAtEdge(event.position))) {
        countOff(event.id);
        return false;
    }
    if (begins && touches_ == 1) {
        touches_ = 2;
        // Something on the map may have taken the first finger, so its stored touch is replayed to
        // give the hit area both fingers of the pinch.
        if (firstTouch_ && hitArea_.numTouches() == 0) handOn(*firstTouch_);
    }
    if (touches_ == 0) countFirst(event);
    const bool isPinch = touches_ >= 2;
    if (isPinch || !begins) handOn(event);
    return isPinch;
}

/// A button on the map that takes the focus keeps the end of its touch to itself.
bool MapOverlay::hasMissedAnEnd(engine::TouchId landing) const {
    return firstTouch_ && (firstTouch_->id == landing || !runtime().input().isDown(firstTouch_->id));
}

void MapOverlay::countFirst(const TouchEvent& event) {
    touches_ = 1;
    firstTouch_ = event;
}

bool MapOverlay::isAtEdge(Vec2 position) const {
    return position.x <= view_.xMin + kEdgeBand || position.x >= view_.xMax - kEdgeBand ||
           position.y <= view_.yMin + kEdgeBand || position.y >= view_.yMax - kEdgeBand;
}

void MapOverlay::handOn(TouchEvent event) {
    event.target = &hitArea_;
    hitArea_.dispatch(engine::kTouch, event);
}

}  // namespace wfkit
