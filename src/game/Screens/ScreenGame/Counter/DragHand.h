/// The invisible hand that rests on a source of food, follows the finger and travels back by itself. It knows what it
/// overlaps; what becomes of the item in it is up to its `DragSource`.
#pragma once

#include <vector>

#include "game/Screens/ScreenGame/Product.h"
#include "wfkit/Core/WFLatchable.h"

namespace game {

class TrayReceiver;

/// What a product can be dropped on: a grill slot, or the top tray of a pile. It is found through its resting hand.
class DropTarget : public virtual engine::Trackable {
public:
    /// Whether it is at all the kind of place for this product. The nearest such target is offered the product, even
    /// when it will refuse and another would not.
    virtual bool attracts(Product product) const = 0;
    /// Where it counts as standing; null while it has nothing to receive with.
    virtual const engine::DisplayObject* getReferenceObject() const = 0;
    virtual bool canPlaceProduct(Product product) const = 0;
    /// Takes the product over, or else leaves it alone.
    virtual bool addProduct(Product product) = 0;
    virtual void highlight(bool on) = 0;
};

class DragHand final : public wfkit::WFLatchable {
public:
    DragHand(const wfkit::CoreContext& context, wfkit::LatchableConfig config);

    /// What other hands find when they meet this one.
    DropTarget* target = nullptr;

    /// Makes a point in content coordinates the place that it returns to from now on.
    void setRestPoint(engine::Vec2 point);
    /// Sends it there, out of the finger's grip if need be.
    void goBack();
    void moveTo(engine::Vec2 point);

    bool isOverTrashCan() const;
    /// Of the targets that it overlaps and that attract the product, the one nearest to the product; or null.
    DropTarget* nearestTarget(Product product) const;
    /// Of the customers that it overlaps, the one nearest to a point in content coordinates; or null.
    TrayReceiver* nearestReceiver(engine::Vec2 point) const;

private:
    void onPause() override;

    void noteOverlap(const engine::CollisionEvent& event);

    wfkit::LatchPoint latchPosition_;
    std::vector<engine::Handle<engine::DisplayObject>> overlaps_;
};

}  // namespace game
