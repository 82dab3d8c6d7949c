/// Anything on the counter that food is dragged from, and the one way in which that goes. A touch puts the top item
/// into the source's hand. Let go over the trash can, the item is destroyed; anywhere else it is offered to the nearest
/// target, and if that refuses, it rides back with the hand. Only when the hand is home does the source get the item
/// back, or find that it has run out.
#pragma once

#include <optional>

#include "game/Screens/ScreenGame/Counter/DragHand.h"
#include "game/WFConfig/WFAudioConfig.h"

namespace game {

struct DragParams {
    engine::Size handSize;
    engine::CollisionFilter filter;
    /// When the item has been taken by a target.
    std::optional<wfkit::SoundInfo> sound;
    /// When it comes back from anything longer than a tap.
    wfkit::SoundInfo backSound = kSFXItemBack;
    /// How far the finger may stray in a tap.
    double tapDistance = 10;
    /// Where the item lies in the hand.
    engine::Vec2 itemOffset;
    /// An item smaller than the hand jumps under the finger; one that fills it is held where it was touched.
    bool centersOnFinger = true;
};

class DragSource : public engine::Group, public wfkit::WFGameObject {
public:
    /// Its child until the counter moves it to the layer of all hands. It starts, pauses and stops with the source.
    DragHand& itemLatchable() const { return hand_; }
    /// Where the hand rests, in content coordinates: the place to touch, and to drop on.
    virtual engine::Vec2 restPoint() const = 0;
    /// Whether a touch there would pick an item up now.
    bool isReady() const { return hand_.latchControlsActive() && !isHandAway_; }
    /// In the hand, whether dragged or on its way back; or null.
    engine::DisplayObject* carriedItem() const { return item_.get(); }

protected:
    DragSource(const GameContext& context, const DragParams& params);

    /// Whether there is an item that the player may take.
    virtual bool canGive() const = 0;
    /// Gives up the top item. Comes only when `canGive`.
    virtual engine::DisplayObject& takeItem() = 0;
    virtual void putItemBack(engine::DisplayObject& item) = 0;

    /// Unless these three are overridden, the items are products and go to drop targets.
    virtual DropTarget* targetFor(engine::DisplayObject& item) const;
    /// Whether the item was taken. `finger` is where it was let go.
    virtual bool offerItem(engine::DisplayObject& item, engine::Vec2 finger);
    virtual void destroyItem(engine::DisplayObject& item);

    /// The item has been taken by a target, or thrown away.
    virtual void onItemGone() {}
    virtual void onHandBackEmpty() {}

    /// To be called when `canGive` may have changed. A hand with nothing to give lets touches through.
    void updateHand();
    /// To be called when `restPoint` may have changed.
    void sendHandHome();

    void onStart() override;
    void onPause() override;

    const GameContext& context_;

private:
    wfkit::LatchableConfig describeHand();
    void handleTouch(const engine::TouchEvent& touch);
    void pickUp(engine::Vec2 finger);
    void release(engine::Vec2 finger);
    void arrive();
    void highlightOnly(DropTarget* target);

    const DragParams params_;
    DragHand& hand_;
    engine::Handle<engine::DisplayObject> item_;
    engine::Handle<DropTarget> highlighted_;
    bool movedFar_ = false;
    bool isHandAway_ = true;
};

}  // namespace game
