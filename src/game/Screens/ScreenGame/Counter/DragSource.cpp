/*
 * Runs a drag from a source of food. A touch puts an item into the hand, its moves light up the
 * target below, and lifting the finger offers the item to the trash can or a target. An item that
 * nobody takes stays in item_ while the hand travels home, and arrive() then puts it back.
 * canGive() decides throughout whether the hand responds to touches.
 */
#include "game/Screens/ScreenGame/Counter/DragSource.h"

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "wfkit/Presentation/WFAudio.h"

namespace game {

using engine::DisplayObject;
using engine::TouchPhase;
using engine::Vec2;

// describeHand() reads params_ during initialisation, so params_ must be declared before hand_.
DragSource::DragSource(const GameContext& context, const DragParams& params)
    : Group(context.runtime),
      WFGameObject(context, kGameObjectNotifications),
      context_(context),
      params_(params),
      hand_(add<DragHand>(context, describeHand())) {
    gameObject_insert(hand_);
}

wfkit::LatchableConfig DragSource::describeHand() {
    return {.width = params_.handSize.width,
            .height = params_.handSize.height,
            .collisionFilter = params_.filter,
            .onTouch = engine::guarded(*this, [this](auto&, const engine::TouchEvent& touch) { handleTouch(touch); }),
            .onDidLatch = engine::guarded(*this, [this](auto&, auto*) { arrive(); })};
}

void DragSource::onStart() {
    hand_.gameObject_start();
    hand_.moveTo(restPoint());
    sendHandHome();
}

void DragSource::onPause() {
    highlightOnly(nullptr);
}

// The hand counts as away until arrive() is called, even if it already is at the rest point.
void DragSource::sendHandHome() {
    isHandAway_ = true;
    hand_.setRestPoint(restPoint());
    hand_.setLatchControlsActive(true);
    hand_.goBack();
    updateHand();
}

// Also ends a drag in progress: if the source can no longer give, the hand is sent home before its
// controls go off.
void DragSource::updateHand() {
    if (!canGive() && hand_.isFocused()) {
        highlightOnly(nullptr);
        hand_.goBack();
    }
    hand_.setLatchControlsActive(canGive());
}

void DragSource::handleTouch(const engine::TouchEvent& touch) {
    if (touch.phase == TouchPhase::kBegan) return pickUp(touch.position);
    // Only the touch that holds the hand may steer the item; a second finger is ignored.
    if (!item_ || hand_.isFocused() != touch.id) return;

    // Once far, a touch stays a drag. With a tap distance of 10, moving 12 away and back to the
    // start still releases the item.
    movedFar_ = movedFar_ || (touch.position - touch.start).length() > params_.tapDistance;
    const bool isAiming = !touch.isOver() && movedFar_ && !hand_.isOverTrashCan();
    highlightOnly(isAiming ? targetFor(*item_) : nullptr);
    // A tap drops nothing, even where the hand's jump under the finger has taken it over a neighbour.
    if (touch.phase == TouchPhase::kEnded && movedFar_) release(touch.position);
}

void DragSource::pickUp(Vec2 finger) {
    // An item still on its way back blocks a new one, so the hand never holds two.
    if (item_ || !canGive()) return;
    isHandAway_ = true;
    movedFar_ = false;
    item_ = hand_.insert(takeItem());
    item_->setPosition(params_.itemOffset);
    hand_.toFront();
    if (params_.centersOnFinger) hand_.moveTo(finger);
}

// The trash can wins over a target that is overlapped too. On refusal the early return leaves
// item_ set, which is how arrive() knows there is something to put back.
void DragSource::release(Vec2 finger) {
    if (hand_.isOverTrashCan()) {
        destroyItem(*item_);
        context_.audio.playSound(kSFXThrowTrashCan);
    } else if (offerItem(*item_, finger)) {
        if (params_.sound) context_.audio.playSound(*params_.sound);
    } else {
        context_.audio.playSound(params_.backSound);
        return;
    }
    item_.reset();
    hand_.setRestPoint(restPoint());
    onItemGone();
}

void DragSource::arrive() {
    isHandAway_ = false;
    // item_ is cleared before the item is handed back, so pickUp() is no longer blocked by it.
    if (DisplayObject* item = std::exchange(item_, {}).get()) {
        putItemBack(*item);
    } else {
        onHandBackEmpty();
    }
    updateHand();
}

// Only the nearest target is asked. If it refuses, the result is null, even when one farther off
// would accept.
DropTarget* DragSource::targetFor(DisplayObject& item) const {
    const Product product(item);
    DropTarget* nearest = hand_.nearestTarget(product);
    return nearest && nearest->canPlaceProduct(product) ? nearest : nullptr;
}

// The finger's point is not used, as the target is sought from the item's position. False leaves
// the item in the hand.
bool DragSource::offerItem(DisplayObject& item, Vec2) {
    DropTarget* target = targetFor(item);
    return target && target->addProduct(Product(item));
}

void DragSource::destroyItem(DisplayObject& item) {
    Product(item).destroy(context_.imageCache);
}

// The old highlight goes off before the new one comes on, so at most one target is lit; null just
// clears it.
void DragSource::highlightOnly(DropTarget* target) {
    if (highlighted_) highlighted_->highlight(false);
    highlighted_ = target;
    if (target) target->highlight(true);
}

}  // namespace game
