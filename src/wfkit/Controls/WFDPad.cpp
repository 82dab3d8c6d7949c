/*
 * Draws a direction pad and turns a finger's path over it into press, move and release events.
 * onButtonTouch finds the button under the finger through buttonAt, pressButton changes the faces
 * and the timers, and announce dispatches the outcome. They meet in pressed_, which announce reads
 * at the moment of dispatch: a release has to be announced before the button is let go, and a
 * press after it is set.
 */
#include "wfkit/Controls/WFDPad.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/motion/Timers.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {

using engine::TouchEvent;
using engine::Vec2;
using Phase = DPadEvent::Phase;

namespace {

constexpr Vec2 kDefaultOffsetFromCenter{-160, 75};
constexpr std::string_view kHoldDelayTimerID = "holdDelayTimerID";
constexpr std::string_view kHoldRefreshTimerID = "holdRefreshTimerID";

std::shared_ptr<engine::Image> newFace(WFStyle& style, const SheetRef& sheet, const std::string& name) {
    return style.newImage({style.loadSheet(sheet), name});
}

}  // namespace

DPadButton::DPadButton(const Context& context, const DPadButtonParams& params, DPadDirection direction)
    : Group(context.runtime),
      id_(params.id.value_or(direction)),
      defaultImage_(insert(newFace(context.style, params.sheet, params.defaultImageName))),
      overImage_(insert(newFace(context.style, params.sheet, params.overImageName))) {
    anchorChildren = true;
    setAnchor(params.anchor);
    setPosition({params.xButtonOffset, params.yButtonOffset});
    setPressed(false);
}

void DPadButton::setPressed(bool pressed) {
    defaultImage_.alpha = pressed ? 0 : 1;
    overImage_.alpha = pressed ? 1 : 0;
}

WFDPad::WFDPad(const Context& context, const DPadParams& params)
    : Group(context.runtime),
      TimerControls(context.timer),
      holdDelayTime_(params.holdDelayTime),
      holdRefreshTime_(params.holdRefreshTime) {
    const DPadParams::Buttons& faces = params.buttons;
    if (const auto center = context.style.newImageFrom(faces.center)) insert(center);
    // button() uses the direction as an index into this list, so the order has to match the enum.
    buttons_ = {&add<DPadButton>(context, faces.left, DPadDirection::kDPadLeft),
                &add<DPadButton>(context, faces.up, DPadDirection::kDPadUp),
                &add<DPadButton>(context, faces.right, DPadDirection::kDPadRight),
                &add<DPadButton>(context, faces.down, DPadDirection::kDPadDown)};

    const Vec2 usualPlace = context.screen.center() + kDefaultOffsetFromCenter;
    anchorChildren = true;
    setAnchor(params.anchor);
    setPosition({params.x.value_or(usualPlace.x), params.y.value_or(usualPlace.y)});

    // Added after the pictures, so that their extent is already known: pictures 200 wide with a
    // padding of 20 make a surface 240 wide.
    auto& touchArea = add<engine::Rect>(engine::Size{width() + 2 * params.padding, height() + 2 * params.padding});
    touchArea.isVisible = false;
    touchArea.isHitTestable = true;

    on(engine::kTouch, *this, [this](const TouchEvent& event) {
        onButtonTouch(event);
        return true;
    });
}

// In a pad 200 wide and 100 high, the point (50, -30) gives across 5000 and down -6000, so the
// result is up, although x is the larger distance. On the diagonals up goes before right, right
// before down and down before left; the centre counts as up.
DPadButton* WFDPad::buttonAt(Vec2 position) const {
    const Vec2 local = contentToLocal(position);
    if (!engine::Bounds::around({}, size()).contains(local)) return nullptr;

    // Scaled so that the pad is square. A point on a diagonal goes to the first zone that is asked.
    const double across = local.x * height();
    const double down = local.y * width();
    if (-down >= std::abs(across)) return &button(DPadDirection::kDPadUp);
    if (across >= std::abs(down)) return &button(DPadDirection::kDPadRight);
    return &button(down >= std::abs(across) ? DPadDirection::kDPadDown : DPadDirection::kDPadLeft);
}

std::optional<DPadDirection> WFDPad::pressedButton() const {
    return pressed_ ? std::optional(pressed_->id()) : std::nullopt;
}

// Releasing first also stops both timers, so each press, even of the same button, waits the full
// hold delay again.
void WFDPad::pressButton(DPadButton* button) {
    releaseAllButtons();
    if (!button) return;
    pressed_ = button;
    button->setPressed(true);
    resetHoldDelay();
}

void WFDPad::releaseAllButtons() {
    pressed_ = nullptr;
    for (DPadButton* button : buttons_) button->setPressed(false);
    stopHoldDelay();
    stopHoldRefresh();
}

void WFDPad::refresh() {
    if (pressed_) announce(Phase::kPressed, *pressed_);
}

// Runs once: with a delay of 400 ms, the endless refresh starts only when the button has been held
// that long.
void WFDPad::startHoldDelay() {
    if (holdDelayTime_) startTimer(kHoldDelayTimerID, *holdDelayTime_, [this] { startHoldRefresh(); });
}

void WFDPad::stopHoldDelay() {
    stopTimer(kHoldDelayTimerID);
}

void WFDPad::startHoldRefresh() {
    const auto repeat = [this] { refresh(); };
    startTimer(kHoldRefreshTimerID, holdRefreshTime_, repeat, engine::Timers::kEndless);
}

void WFDPad::stopHoldRefresh() {
    stopTimer(kHoldRefreshTimerID);
}

void WFDPad::onButtonTouch(const TouchEvent& event) {
    if (event.phase == engine::TouchPhase::kBegan) {
        runtime().input().setFocus(*this, event.id);
        pressButton(buttonAt(event.position));
        announce(Phase::kPressed, *this);
    } else if (event.isOver()) {
        // Comes before the button is cleared, so that the event still names it. A listener may
        // remove the pad meanwhile, and then its buttons are left alone.
        if (pressed_) announce(Phase::kReleased, *this);
        if (!isRemoved()) pressButton(nullptr);
    } else {
        slideTo(buttonAt(event.position));
    }
}

// A finger that stays off the pad, with nothing pressed, goes on reporting its moves without a button.
void WFDPad::slideTo(DPadButton* button) {
    if (button == pressed_) return announce(Phase::kMoved, *this);
    // Sliding from left to up posts a release of left, then a press of up; sliding off the pad
    // posts the release alone.
    if (pressed_) announce(Phase::kReleased, *this);
    if (isRemoved()) return;
    pressButton(button);
    if (pressed_) announce(Phase::kPressed, *this);
}

void WFDPad::announce(Phase phase, engine::DisplayObject& target) {
    runtime().events().dispatch(kDPadEvent, {phase, pressedButton(), &target});
}

}  // namespace wfkit
