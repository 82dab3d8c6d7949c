/*
 * Keeps a list of the fingers that are down on a group, lets the newest one set the position, and
 * dispatches the steering events through the runtime. The group holds the focus from the first
 * landing to the last lift, and `deactivate` drops listener, focus and fingers before it posts.
 */
#include "wfkit/Controls/WFTouchControl.h"

#include "engine/Runtime.h"

namespace wfkit {

using engine::TouchEvent;
using engine::TouchPhase;

// The runtime is kept apart from the group's handle, so that an end can still be posted once the
// group is gone.
WFTouchControl::WFTouchControl(engine::DisplayObject& group) : runtime_(group.runtime()), group_(group) {}

WFTouchControl::~WFTouchControl() {
    if (!touches_.empty()) removeFocus();
}

void WFTouchControl::activate() {
    listener_ = group_->on(engine::kTouch, [this](const TouchEvent& event) {
        onTouch(event);
        return true;
    });
}

void WFTouchControl::deactivate() {
    listener_.reset();
    removeFocus();
    touches_.clear();
    runtime_.events().dispatch(kTouchControl, {.phase = TouchPhase::kEnded, .position = position_});
}

// Posting comes last everywhere, since a listener may deactivate or destroy the control.
void WFTouchControl::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::kBegan) {
        onBegan(event);
    } else if (event.isOver()) {
        onOver(event);
    } else if (isActiveTouch(event.id)) {
        post(event);
    }
}

void WFTouchControl::onBegan(const TouchEvent& event) {
    touches_.push_back(event);
    position_ = event.position;
    if (touches_.size() > 1) return;
    setFocus();
    post(event);
}

void WFTouchControl::onOver(const TouchEvent& event) {
    // Asked before the erasure, which changes the finger at the back of the list.
    const bool wasActive = isActiveTouch(event.id);
    std::erase_if(touches_, [&](const TouchEvent& began) { return began.id == event.id; });
    if (touches_.empty()) {
        removeFocus();
        post(event);
    } else if (wasActive) {
        // Goes back to where the remaining finger landed, since the list keeps beginnings; its
        // next move sets the position anew.
        position_ = touches_.back().position;
    }
}

void WFTouchControl::post(const TouchEvent& event) {
    position_ = event.position;
    runtime_.events().dispatch(kTouchControl, {event.phase, event.position, event});
}

void WFTouchControl::setFocus() {
    if (group_) runtime_.input().setFocus(*group_);
}

void WFTouchControl::removeFocus() {
    if (group_) runtime_.input().releaseFocus(*group_);
}

}  // namespace wfkit
