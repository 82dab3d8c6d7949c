/// Drag and drop. A latchable is a group with an invisible hit rectangle and a sensor body: it follows the finger, and
/// when let go it travels to the nearest free latch that it overlaps and accepts, or else back to its current one.
///
/// It needs a running physics world, and does nothing until it is started and its controls are active. Derive from it
/// to give a hand more to carry; others find that type through `CollisionEvent::other`.
#pragma once

#include <set>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "wfkit/Core/WFGameObject.h"

namespace wfkit {

class WFLatchable;

/// A place that a latchable can rest on. Inherit it beside a display class with a body, or use a `LatchPoint`.
class Latch : public virtual engine::Trackable {
public:
    /// Without one, overlapping it means nothing.
    std::string latchType;
    bool latchFull = false;

    /// In the coordinates of the latchable's parent. Unless overridden, the display object's position.
    virtual std::optional<engine::Vec2> latchPosition() const;
};

class LatchPoint final : public Latch {
public:
    explicit LatchPoint(engine::Vec2 at = {}) : position(at) {}

    engine::Vec2 position;

    std::optional<engine::Vec2> latchPosition() const override { return position; }
};

struct LatchableConfig {
    /// The `customBuilder` of a latchable without a body.
    static void noBody(WFLatchable&) {}

    /// The hit rectangle and its centre.
    double width = 0;
    double height = 0;
    double offsetX = 0;
    double offsetY = 0;
    std::set<std::string> latchesTo;
    /// Sets the spring of every joint. The default one is rigid.
    std::function<void(engine::TouchJoint&)> jointConfigurer;
    /// Gives it a body in place of the default one, which the next three describe.
    std::function<void(WFLatchable&)> customBuilder;
    double density = engine::Fixture{}.density;
    /// The hit rectangle when empty.
    std::vector<engine::Vec2> shape;
    engine::CollisionFilter collisionFilter;
    GameObjectConfig gameObject;

    /// Both come only while the controls are active, before the latchable acts on the event. When a move or the release
    /// of a drag is reported, the latchable is already under the finger and its overlaps there have been reported.
    std::function<void(WFLatchable&, const engine::TouchEvent&)> onTouch;
    std::function<void(WFLatchable&, const engine::CollisionEvent&)> onCollision;
    /// An overlap with a latch of any type, accepted or not, has begun or ended.
    std::function<void(WFLatchable&, Latch&, const engine::CollisionEvent&)> onHoverLatch, onUnhoverLatch;
    /// A travel has begun, or ended. The latch is null when there was none or it is gone.
    std::function<void(WFLatchable&, Latch*)> onLatch, onDidLatch;
};

class WFLatchable : public engine::Group, public WFGameObject {
public:
    WFLatchable(const CoreContext& context, LatchableConfig config);

    using WFGameObject::gameObject_start;
    /// The outdated way of starting and calling `setLatchControlsActive`; a debug build warns of it.
    void gameObject_start(bool active);

    /// Off, touches pass through, and a drag or the pull of a travel ends; the travel's `onDidLatch` still comes.
    void setLatchControlsActive(bool active);
    bool latchControlsActive() const { return controlsActive_; }
    /// The touch that drags it.
    std::optional<engine::TouchId> isFocused() const { return draggingTouch_; }
    void finishTouch();
    void deleteJoints();

    /// Makes the latch current and, with the controls active, travels there; it takes no touch on the way and ends
    /// exactly on the latch. It replaces a travel in progress, and does nothing during a drag.
    void latchTo(Latch* latch);
    /// The same, for a rest point that nobody else needs to keep.
    void latchTo(engine::Vec2 point);
    /// Null clears it. A latch without a position is ignored.
    void setCurrentLatch(Latch* latch);
    Latch* currentLatch() const { return currentLatch_.get(); }
    /// The nearest known latch that is free, by the sum of the distances along both axes; or else the current one.
    Latch* getPreferredLatch() const;

    /// A latch is known while its count is positive: one for each overlap, and one for having been made current.
    int latchReferenceCount(const Latch& latch) const;
    void setLatchReferenceCount(Latch& latch, int count);
    void incrementLatchReferenceCount(Latch& latch, int increment);
    /// Forgets the latches, but for the current one, that are full or of no accepted type.
    void cleanLatches();

    const LatchableConfig& config() const { return config_; }
    engine::Rect& baseRect() const { return baseRect_; }

    /// Its own listeners. `touch` tells whether it handled the event.
    bool touch(const engine::TouchEvent& event);
    void collision(const engine::CollisionEvent& event);

protected:
    /// A subclass that overrides one of these calls it too.
    void onStart() override;
    void onStop() override;
    void onRemoved() override;

private:
    struct KnownLatch {
        engine::Handle<Latch> latch;
        int count = 0;
    };

    void addDefaultBody();
    void listenForTouches();
    bool isListening() const { return controlsActive_ && !isRemoved(); }
    bool accepts(const Latch& latch) const { return config_.latchesTo.contains(latch.latchType); }
    bool isItself(const Latch& latch) const;

    /// The centre of the hit rectangle, in the parent's coordinates.
    engine::Vec2 referencePoint() const { return position() + baseRect_.position(); }
    engine::Vec2 parentToContent(engine::Vec2 point) const;
    /// Null without a body.
    std::unique_ptr<engine::TouchJoint> makeJoint(engine::Vec2 contentPoint);

    void beginDrag(const engine::TouchEvent& event);
    void followFinger(engine::Vec2 point);
    void checkTravelAfter(engine::Millis delay, const engine::Handle<Latch>& latch, int checksLeft);
    void checkTravel(const engine::Handle<Latch>& latch, int checksLeft);
    void finishTravel(Latch* latch);

    const CoreContext& context_;
    LatchableConfig config_;
    engine::Rect& baseRect_;
    bool controlsActive_ = false;
    bool startsActive_ = false;
    std::optional<engine::TouchId> draggingTouch_;
    engine::Handle<Latch> currentLatch_;
    std::vector<KnownLatch> latches_;
    LatchPoint restPoint_;
    std::unique_ptr<engine::TouchJoint> dragJoint_, latchJoint_;
    engine::Subscription touches_, collisions_;
};

}  // namespace wfkit
