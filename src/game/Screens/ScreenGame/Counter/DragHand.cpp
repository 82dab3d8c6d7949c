/*
 * Moves the hand between the finger and its rest point, and answers what it is over. Collision
 * events keep a list of the objects it overlaps, and the queries search that list for a trash can,
 * a drop target or a customer. Targets are found through other hands, whose `target` says what
 * they stand for.
 */
#include "game/Screens/ScreenGame/Counter/DragHand.h"

#include <algorithm>
#include <limits>

#include "game/Screens/ScreenGame/Counter/ServingTray.h"
#include "game/Screens/ScreenGame/Counter/TrashCan.h"

namespace game {

using engine::DisplayObject;
using engine::Vec2;

namespace {

// Keeps the candidate closest to a point in content coordinates. The infinite start lets the first
// one in; at equal distance the earlier one stays.
template <class Candidate>
class Nearest {
public:
    explicit Nearest(Vec2 point) : point_(point) {}

    void consider(Candidate& candidate, const DisplayObject& place) {
        const double distance = (place.localToContent() - point_).length();
        if (distance >= distance_) return;
        best_ = &candidate;
        distance_ = distance;
    }
    Candidate* best() const { return best_; }

private:
    Vec2 point_;
    Candidate* best_ = nullptr;
    double distance_ = std::numeric_limits<double>::infinity();
};

}  // namespace

DragHand::DragHand(const wfkit::CoreContext& context, wfkit::LatchableConfig config)
    : WFLatchable(context, std::move(config)) {
    // Also while it is empty or switched off, so that it knows of overlaps that began before the drag did.
    on(engine::kCollision, *this, [this](const engine::CollisionEvent& event) { noteOverlap(event); });
}

void DragHand::noteOverlap(const engine::CollisionEvent& event) {
    // Drops the other object's old entry and those whose object is gone. A repeated begin
    // therefore leaves one entry, and an end leaves none.
    std::erase_if(overlaps_, [&](const auto& other) { return !other || other == event.other; });
    if (event.phase == engine::CollisionEvent::Phase::kBegan) overlaps_.emplace_back(event.other);
}

void DragHand::setRestPoint(Vec2 point) {
    // The latch point is in the parent's coordinates, so the hand needs its parent first and a new
    // rest point after changing it.
    latchPosition_.position = parent()->contentToLocal(point);
    setCurrentLatch(&latchPosition_);
}

void DragHand::goBack() {
    finishTouch();
    latchTo(&latchPosition_);
}

void DragHand::moveTo(Vec2 point) {
    // Joints go first, or they could pull the hand back from its new position.
    deleteJoints();
    setPosition(parent()->contentToLocal(point));
}

void DragHand::onPause() {
    // The way back is paused with it, so nothing is dropped or put back on the grill while the day stands still.
    if (isFocused()) goBack();
}

bool DragHand::isOverTrashCan() const {
    return std::ranges::any_of(overlaps_, [](const auto& other) { return dynamic_cast<TrashCan*>(other.get()); });
}

// Measures from the product, not from the hand. Of two attracting targets 40 and 25 away the
// second is returned, even if it will refuse; the caller has to ask canPlaceProduct().
DropTarget* DragHand::nearestTarget(Product product) const {
    Nearest<DropTarget> nearest(product.object().localToContent());
    for (const auto& other : overlaps_) {
        const auto* hand = dynamic_cast<DragHand*>(other.get());
        if (!hand || !hand->target || !hand->target->attracts(product)) continue;
        if (const DisplayObject* place = hand->target->getReferenceObject()) nearest.consider(*hand->target, *place);
    }
    return nearest.best();
}

TrayReceiver* DragHand::nearestReceiver(Vec2 point) const {
    Nearest<TrayReceiver> nearest(point);
    for (const auto& other : overlaps_) {
        if (auto* customer = dynamic_cast<TrayReceiver*>(other.get())) nearest.consider(*customer, *other);
    }
    return nearest.best();
}

}  // namespace game
