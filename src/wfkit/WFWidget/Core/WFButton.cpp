/*
 * Turns the touches on a rectangle into look changes and callbacks of the group that holds it.
 * `handleTouch` sorts events into begin, move and end, and then lets `onEvent` decide whether the
 * touch is consumed. One finger at a time holds the button: `touchID_` names it, and
 * `touchIsInBounds_` says whether it was last seen inside and is empty while nobody holds. `letGo`
 * ends the hold and gives back the focus and the back key.
 */
#include "wfkit/WFWidget/Core/WFButton.h"

#include "engine/Runtime.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"

namespace wfkit {
namespace {

using engine::Group;
using engine::TouchEvent;
using engine::TouchPhase;

constexpr engine::Color kDebugColor{0.7, 0, 0, 0.6};

}  // namespace

WFButton& WFButton::addFeaturesTo(Group& group, WFBackKeyListeners& backKey, ButtonConfig config) {
    // A group has at most one core from here. A second call returns the first core and ignores the
    // new config.
    WFButton* existing = of(group);
    return existing ? *existing : group.add<WFButton>(backKey, std::move(config));
}

WFButton* WFButton::of(const Group& group) {
    for (const auto& child : group.children()) {
        if (auto* core = dynamic_cast<WFButton*>(child.get())) return core;
    }
    return nullptr;
}

WFButton::WFButton(engine::Runtime& runtime, WFBackKeyListeners& backKey, ButtonConfig initialConfig)
    : Rect(runtime, {initialConfig.width, initialConfig.height}), config(std::move(initialConfig)), backKey_(backKey) {
    fillColor = kDebugColor;
    setDebug(false);
    setActive(true);
    on(engine::kTouch, *this, [this](const TouchEvent& event) { return handleTouch(event); });
}

void WFButton::setupInteraction() {
    // Must come before `letGo`, which forgets whether the finger was inside. A held touch is
    // dropped here without `onCancel`.
    if (touchIsInBounds_ == true) config.graphics.released(*parent(), nullptr);
    letGo();
    setSize({config.width, config.height});
    toFront();
}

bool WFButton::isInBounds(engine::Vec2 point) const {
    // The area is centred on the origin: 100 by 40 reaches from -50 to 50 across and from -20 to
    // 20 down.
    return engine::Bounds::around({}, {config.width, config.height}).contains(contentToLocal(point));
}

void WFButton::cancelTouch(TouchEvent event) {
    // Sent through the normal dispatch, so `endTouch` runs `onCancel` and cleans up as for a real
    // cancellation.
    event.phase = TouchPhase::kCancelled;
    dispatch(engine::kTouch, event);
}

bool WFButton::handleTouch(const TouchEvent& event) {
    // While held, only the holding finger counts. While free, an end is ignored, but a move is let
    // through, so that a finger can slide onto the button.
    if (touchID_ ? touchID_ != event.id : event.isOver()) return false;
    Group& button = *parent();
    if (event.phase == TouchPhase::kBegan) {
        beginTouch(button, event);
    } else if (event.isOver()) {
        endTouch(button, event);
    } else {
        moveTouch(button, event);
    }
    // Copied because the callback may replace `config.action`, as a change of state in
    // `ButtonMultiState` does, and must not be destroyed while it runs. Read only now, so it
    // belongs to the state that the touch has led to.
    const auto onEvent = config.action.onEvent;
    return !onEvent || onEvent(button, event);
}

void WFButton::beginTouch(Group& button, const TouchEvent& event) {
    // With the focus, the finger's moves keep arriving after it has left the rectangle.
    runtime().input().setFocus(*this, event.id);
    touchID_ = event.id;
    if (!backKey_.isLockedBy(*this)) backKey_.lock(*this);
    touchIsInBounds_ = isInBounds(event.position);
    if (!*touchIsInBounds_) return;
    changeLook(true, button, event);
    config.action.onPress(button, event);
}

void WFButton::moveTouch(Group& button, const TouchEvent& event) {
    if (!touchID_) {
        // A finger that slides in is first replayed as a touch that begins here. If it is inside,
        // it causes `onPress`, `onEvent`, `onDrag` and `onEvent` again. The callbacks may end the
        // hold, hence the second check.
        TouchEvent arrival = event;
        arrival.phase = TouchPhase::kBegan;
        handleTouch(arrival);
        if (!touchID_) return;
    }
    const bool isInside = isInBounds(event.position);
    if (touchIsInBounds_ == isInside) return config.action.onDrag(button, event);
    touchIsInBounds_ = isInside;
    changeLook(isInside, button, event);
    (isInside ? config.action.onCrossToInBounds : config.action.onCrossToOutBounds)(button, event);
}

void WFButton::endTouch(Group& button, const TouchEvent& event) {
    const ButtonActions& action = config.action;
    // Inside or outside is decided by the last begin or move, not by the position of this event.
    const ButtonAction& onRelease = touchIsInBounds_ == true ? action.onReleaseInBounds : action.onReleaseOutBounds;
    // Protected, so that a failing callback leaves neither the button held nor the back key locked.
    runtime().protect([&] { (event.phase == TouchPhase::kEnded ? onRelease : action.onCancel)(button, event); });
    // Asked again after the callback, which may have let go already. A finger that ended outside
    // needs no change, since crossing the edge has restored the look.
    if (touchIsInBounds_ == true) changeLook(false, button, event);
    letGo();
}

void WFButton::changeLook(bool pressed, Group& button, const TouchEvent& event) const {
    const ButtonGraphics& graphics = config.graphics;
    const LookChange& gradual = pressed ? graphics.pressing : graphics.releasing;
    const LookChange& outright = pressed ? graphics.pressed : graphics.released;
    (gradual ? gradual : outright)(button, &event);
}

void WFButton::letGo() {
    // Makes a repeated call harmless, for instance when a callback in `endTouch` has already ended
    // the hold.
    if (!touchID_) return;
    touchID_.reset();
    touchIsInBounds_.reset();
    if (backKey_.isLockedBy(*this)) backKey_.unlock(*this);
    runtime().input().releaseFocus(*this);
}

}  // namespace wfkit
