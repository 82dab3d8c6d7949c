/*
 * Moves the content under a finger, under the wheel and by itself after a flick, and each way ends
 * in `setContentPosition`, which keeps the offset within its limits. `takeFocus` starts a drag,
 * `handleTouch` follows it to its end, and `advanceFlick` runs on every frame. While `touch_` is
 * set, that frame handler measures how far the content moved; once it is empty, the last measure
 * carries the content on.
 */
#include "wfkit/widgetLibrary/ScrollView.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/display/Texture.h"
#include "wfkit/widgetLibrary/Button.h"

namespace wfkit {
namespace {

/// In content units a frame.
constexpr double kLeastFlickSpeed = 0.1;

}  // namespace

ScrollView::ScrollView(engine::Runtime& runtime, engine::Bounds frame, const ScrollViewStyle& style,
                       std::optional<double> scrollWidth, std::optional<double> scrollHeight)
    : Container(runtime, frame.size()), style_(style), scrollWidth_(scrollWidth), scrollHeight_(scrollHeight) {
    setPosition(frame.center());
    if (!style.maskFile.empty()) setMask(engine::Mask{runtime.textures().load(style.maskFile)});

    auto& background = add<engine::Rect>(frame.size());
    background.fillColor = style.backgroundColor;
    background.isVisible = !style.hideBackground;
    // Set even when the background is hidden, so that a drag can also start where the content has
    // no object.
    background.isHitTestable = true;

    // Children are placed from the centre. In a frame of 320 by 480 this group lies at (-160,
    // -240), so `content_` can count from zero at the top left.
    Group& topLeftCorner = add<Group>();
    topLeftCorner.setPosition({-frame.width() / 2, -frame.height() / 2});
    content_ = &topLeftCorner.add<Group>();

    on(engine::kTouch, *this, [this](const engine::TouchEvent& event) { return handleTouch(event); });
    on(engine::kWheel, *this, [this](const engine::WheelEvent& event) { return handleWheel(event); });
    runtime.events().on(engine::kEnterFrame, *this, [this] { advanceFlick(); });
}

void ScrollView::setContentPosition(engine::Vec2 position) {
    const engine::Bounds reach = content_->localBounds().value_or(engine::Bounds{});
    // A window 300 wide on content reaching 1000 allows -700 to 0. Content reaching only 200 would
    // give a lower limit of 100, above the upper one, which `std::clamp` does not allow;
    // `std::min` makes it 0, and the content stays put.
    content_->x = std::clamp(position.x, std::min(0.0, width() - scrollWidth_.value_or(reach.xMax)), 0.0);
    content_->y = std::clamp(position.y, std::min(0.0, height() - scrollHeight_.value_or(reach.yMax)), 0.0);
}

void ScrollView::takeFocus(const engine::TouchEvent& event) {
    if (auto* button = dynamic_cast<Button*>(event.target)) button->loseFocus();
    touch_ = event.id;
    finger_ = contentToLocal(event.position);
    previousPosition_ = getContentPosition();
    velocity_ = {};
    runtime().input().setFocus(*this, event.id);
}

bool ScrollView::handleTouch(const engine::TouchEvent& event) {
    // A touch that was taken elsewhere never tells of its end.
    const bool isHeld = touch_ && runtime().input().focus(*touch_) == this;
    if (event.phase == engine::TouchPhase::kBegan && !isHeld) takeFocus(event);
    if (touch_ != event.id) return false;
    follow(event);
    if (event.isOver()) {
        touch_.reset();
        runtime().input().releaseFocus(*this);
    }
    return true;
}

// Moves by the difference from the last finger position, so the content does not jump to the
// finger. `finger_` is updated on a disabled axis too.
void ScrollView::follow(const engine::TouchEvent& event) {
    const engine::Vec2 finger = contentToLocal(event.position);
    engine::Vec2 movement = finger - std::exchange(finger_, finger);
    if (style_.horizontalScrollDisabled) movement.x = 0;
    if (style_.verticalScrollDisabled) movement.y = 0;
    setContentPosition(getContentPosition() + movement);
}

bool ScrollView::handleWheel(const engine::WheelEvent& event) {
    engine::Vec2 movement = contentToLocal(event.position + event.delta) - contentToLocal(event.position);
    // With vertical scrolling off, a wheel movement of (0, -30) becomes (-30, 0). One that already
    // has a sideways part keeps it.
    if (style_.verticalScrollDisabled && movement.x == 0) movement = {movement.y, 0};
    if (style_.horizontalScrollDisabled) movement.x = 0;
    if (style_.verticalScrollDisabled) movement.y = 0;
    if (movement == engine::Vec2{}) return false;
    // The finger has it.
    if (touch_ && runtime().input().focus(*touch_) == this) return true;
    velocity_ = {};
    setContentPosition(getContentPosition() + movement);
    // `touch_` may still hold a touch that another object took, and then `advanceFlick` would
    // measure this jump as speed.
    previousPosition_ = getContentPosition();
    return true;
}

// A finger that rests for a frame before lifting leaves no speed, so nothing runs on. With a
// friction of 0.95, a speed of 10 falls to 9.5, then 9.025, and drops below the least speed after
// about 90 frames.
void ScrollView::advanceFlick() {
    if (touch_) {
        velocity_ = getContentPosition() - std::exchange(previousPosition_, getContentPosition());
    } else if (velocity_.length() >= kLeastFlickSpeed) {
        setContentPosition(getContentPosition() + velocity_);
        velocity_ = velocity_ * style_.friction;
    }
}

}  // namespace wfkit
