/*
 * Moves a group by physics joints, either under a finger or towards a latch. `touch` begins,
 * follows and ends a drag, while `collision` counts the overlaps from which `getPreferredLatch`
 * picks on release. `latchTo` then starts a travel, and a chain of timed checks watches it until
 * `finishTravel` puts the group exactly in place. Drag and travel exclude each other: `latchTo`
 * returns during a drag, and the touch listener is dropped until the travel ends.
 */
#include "wfkit/Core/WFLatchable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Runtime.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Log.h"
#include "wfkit/Core/Config.h"

namespace wfkit {

using engine::CollisionEvent;
using engine::Handle;
using engine::Millis;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

namespace {

constexpr engine::JointSpring kRigidSpring{.maxForce = 1'000'000, .frequency = 10'000, .dampingRatio = 1};
constexpr double kLinearDamping = 22;

constexpr std::string_view kLatchTravel = "kLatchTravel";
// A travel needs a moment to gain speed; checked at once, it would be taken for arrived.
constexpr Millis kFirstTravelCheck = 30ms;
constexpr int kRetimedChecks = 10;
/// Of each second that the rest of the way would take at the present speed, how long to wait for the next check.
constexpr Millis kTravelTimeScale = 450ms;
/// Content units a second.
constexpr double kSlowestTimedSpeed = 100;
constexpr double kArrivalSpeed = 1;

double manhattanLength(Vec2 vector) {
    return std::abs(vector.x) + std::abs(vector.y);
}

std::optional<Vec2> positionOf(const Latch* latch) {
    return latch ? latch->latchPosition() : std::nullopt;
}

/// Judged along the axis with the most way left.
Millis delayOfNextCheck(Vec2 wayLeft, Vec2 velocity) {
    const auto axis = std::abs(wayLeft.y) <= std::abs(wayLeft.x) ? &Vec2::x : &Vec2::y;
    const double speed = std::abs(velocity.*axis);
    // With 300 units left across, 40 down and a speed of 600 across, the wait is 450 ms * 300 /
    // 600 = 225 ms. At 100 or slower it is zero, which also keeps a standstill from dividing by
    // zero.
    return speed > kSlowestTimedSpeed ? kTravelTimeScale * std::abs(wayLeft.*axis) / speed : Millis::zero();
}

}  // namespace

std::optional<Vec2> Latch::latchPosition() const {
    // Casts sideways: a latch is no display object by itself, but its class may inherit one beside
    // it. If not, there is no position.
    const auto* object = dynamic_cast<const engine::DisplayObject*>(this);
    return object ? std::optional(object->position()) : std::nullopt;
}

WFLatchable::WFLatchable(const CoreContext& context, LatchableConfig config)
    : Group(context.runtime),
      WFGameObject(context, config.gameObject.notifications, config.gameObject.callbacks),
      context_(context),
      config_(std::move(config)),
      baseRect_(add<engine::Rect>(engine::Size{config_.width, config_.height})) {
    // Filled in once here, so `makeJoint` can call it without a test.
    if (!config_.jointConfigurer) {
        config_.jointConfigurer = [](engine::TouchJoint& joint) { joint.setSpring(kRigidSpring); };
    }
    baseRect_.setPosition({config_.offsetX, config_.offsetY});
    baseRect_.isVisible = false;
    baseRect_.isHitTestable = true;
    if (config_.customBuilder) {
        config_.customBuilder(*this);
    } else {
        addDefaultBody();
    }
}

void WFLatchable::addDefaultBody() {
    // A sensor reports overlaps without pushing what it touches. With no gravity, no rotation and
    // strong damping, the body stays upright and soon comes to rest when no joint holds it.
    const engine::Fixture sensor{
        .shape = config_.shape, .density = config_.density, .isSensor = true, .filter = config_.collisionFilter};
    engine::Body& added = runtime().physics().addBody(*this, engine::BodyType::kDynamic, {sensor});
    added.setGravityScale(0);
    added.setFixedRotation(true);
    added.setLinearDamping(kLinearDamping);
}

void WFLatchable::gameObject_start(bool active) {
    // Returning before the flag is stored keeps an ignored call from affecting a later start.
    if (!gameObject_isDead()) return;
    if (context_.configWF.debug) {
        runtime().log().print(engine::withCallTrace(
            "WFLatchable : WARNING : DEPRECATED - passing the 'active' flag in WFLatchable gameObject_start is "
            "deprecated. Always set the active status with setLatchControlsActive(true) or "
            "setLatchControlsActive(false) instead."));
    }
    startsActive_ = active;
    gameObject_start();
}

void WFLatchable::onStart() {
    listenForTouches();
    collisions_ = on(engine::kCollision, [this](const CollisionEvent& event) { collision(event); });
    // The exchange clears the flag, so a later plain start begins with the controls off. It comes
    // before the base hook, so that an `onStart` callback can switch them on and have that last.
    setLatchControlsActive(std::exchange(startsActive_, false));
    WFGameObject::onStart();
}

void WFLatchable::onStop() {
    // The callback still sees the controls as they were; whatever it sets, they are off
    // afterwards.
    WFGameObject::onStop();
    setLatchControlsActive(false);
    collisions_.reset();
    touches_.reset();
}

void WFLatchable::onRemoved() {
    deleteJoints();
}

void WFLatchable::listenForTouches() {
    touches_ = on(engine::kTouch, [this](const TouchEvent& event) { return touch(event); });
}

void WFLatchable::setLatchControlsActive(bool active) {
    controlsActive_ = active;
    if (!active) deleteJoints();
}

void WFLatchable::finishTouch() {
    // Outside a drag the input focus is left alone. The joint of a travel is not touched here;
    // `deleteJoints` drops both.
    if (draggingTouch_) runtime().input().releaseFocus(*this);
    draggingTouch_.reset();
    dragJoint_.reset();
}

void WFLatchable::deleteJoints() {
    finishTouch();
    latchJoint_.reset();
}

Vec2 WFLatchable::parentToContent(Vec2 point) const {
    return parent() ? parent()->localToContent(point) : point;
}

std::unique_ptr<engine::TouchJoint> WFLatchable::makeJoint(Vec2 contentPoint) {
    if (!body()) return nullptr;
    auto joint = body()->newTouchJoint(contentPoint);
    config_.jointConfigurer(*joint);
    return joint;
}

bool WFLatchable::touch(const TouchEvent& event) {
    if (!isListening()) return false;
    // Ahead of the hook, which decides the drop by the overlaps: a flick's last move and release come in one step.
    const bool movesIt = event.phase == TouchPhase::kMoved || event.phase == TouchPhase::kEnded;
    if (movesIt && draggingTouch_ == event.id) followFinger(event.position);
    // Following the finger updates the contacts, whose callbacks may switch the controls off or
    // remove the object, and so may this hook. That is why the state is asked again on both sides
    // of it.
    if (isListening() && config_.onTouch) config_.onTouch(*this, event);
    if (!isListening()) return false;

    if (event.phase == TouchPhase::kBegan) {
        beginDrag(event);
    } else if (event.isOver() && draggingTouch_ == event.id) {
        // Must come before `latchTo`, which returns while a touch is dragging. With neither a free
        // latch nor a current one, the group stays where it was dropped.
        finishTouch();
        if (Latch* latch = getPreferredLatch()) latchTo(latch);
    }
    return true;
}

void WFLatchable::beginDrag(const TouchEvent& event) {
    // The joint of the last travel stays after arrival and holds the group on its latch, so it has
    // to go before the finger's joint can pull.
    deleteJoints();
    runtime().input().setFocus(*this, event.id);
    draggingTouch_ = event.id;
    dragJoint_ = makeJoint(event.position);
}

void WFLatchable::followFinger(Vec2 point) {
    if (!dragJoint_) return;
    dragJoint_->setTarget(point);
    // Brings the overlaps up to date at the new place, as a release in the same step chooses its
    // latch by them.
    runtime().physics().updateContacts(*this);
}

void WFLatchable::collision(const CollisionEvent& event) {
    if (!isListening()) return;
    if (config_.onCollision) config_.onCollision(*this, event);
    auto* const latch = dynamic_cast<Latch*>(event.other);
    if (!latch || latch->latchType.empty() || isItself(*latch) || isRemoved()) return;

    if (event.phase == CollisionEvent::Phase::kBegan) {
        if (accepts(*latch)) incrementLatchReferenceCount(*latch, 1);
        if (config_.onHoverLatch) config_.onHoverLatch(*this, *latch, event);
    } else {
        // Latches of types that are not accepted were never counted up here, but a count of 0
        // lowered to -1 is not stored, so they need no test.
        incrementLatchReferenceCount(*latch, -1);
        if (config_.onUnhoverLatch) config_.onUnhoverLatch(*this, *latch, event);
    }
}

bool WFLatchable::isItself(const Latch& latch) const {
    return dynamic_cast<const WFLatchable*>(&latch) == this;
}

int WFLatchable::latchReferenceCount(const Latch& latch) const {
    const auto found = std::ranges::find(latches_, &latch, [](const KnownLatch& known) { return known.latch.get(); });
    return found == latches_.end() ? 0 : found->count;
}

void WFLatchable::setLatchReferenceCount(Latch& latch, int count) {
    // Removing the old entry before adding the new one leaves at most one for each latch. Entries
    // whose latch is gone are swept on the way.
    std::erase_if(latches_, [&](const KnownLatch& known) { return !known.latch || known.latch.get() == &latch; });
    if (count > 0) latches_.push_back({latch, count});
}

void WFLatchable::incrementLatchReferenceCount(Latch& latch, int increment) {
    setLatchReferenceCount(latch, latchReferenceCount(latch) + increment);
}

void WFLatchable::cleanLatches() {
    std::erase_if(latches_, [this](const KnownLatch& known) {
        const Latch* latch = known.latch.get();
        return !latch || (latch != currentLatch() && (latch->latchFull || !accepts(*latch)));
    });
}

Latch* WFLatchable::getPreferredLatch() const {
    // The current latch is the fallback and is skipped in the loop, so any free known latch with a
    // position beats it, however far away.
    Latch* best = currentLatch();
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const KnownLatch& known : latches_) {
        Latch* const latch = known.latch.get();
        const std::optional<Vec2> place = positionOf(latch);
        if (!place || latch == currentLatch() || isItself(*latch) || latch->latchFull) continue;
        // A latch 30 across and 40 down counts as 70 away and loses to one 60 straight across. On
        // a tie the earlier entry wins.
        if (const double distance = manhattanLength(*place - referencePoint()); distance < bestDistance) {
            best = latch;
            bestDistance = distance;
        }
    }
    return best;
}

void WFLatchable::setCurrentLatch(Latch* latch) {
    if (!latch) {
        currentLatch_.reset();
        // Naming the current latch again changes nothing, so its count is not set back to 1.
        latchJoint_.reset();
    } else if (latch->latchPosition() && latch != currentLatch() && !isItself(*latch)) {
        currentLatch_ = latch;
        setLatchReferenceCount(*latch, 1);
    }
}

void WFLatchable::latchTo(Vec2 point) {
    // Tested here as well as in the other overload, because moving the shared rest point during a
    // drag would shift the place the group may return to.
    if (draggingTouch_) return;
    restPoint_.position = point;
    latchTo(&restPoint_);
}

void WFLatchable::latchTo(Latch* latch) {
    if (draggingTouch_) return;
    // Takes effect even with the controls off; then there is no travel and neither hook is called.
    setCurrentLatch(latch);
    if (!controlsActive_) return;
    deleteJoints();
    touches_.reset();

    const std::optional<Vec2> place = positionOf(latch);
    // The joint grips the centre of the hit rectangle, not the group's origin, so it is the centre
    // that is drawn to the latch.
    if (place) latchJoint_ = makeJoint(parentToContent(referencePoint()));
    if (latchJoint_) latchJoint_->glideTo(parentToContent(*place));
    // Armed ahead of the hook, so that a hook that stops it or sends it elsewhere has the last word.
    if (place && *place != referencePoint()) {
        checkTravelAfter(kFirstTravelCheck, latch, kRetimedChecks);
    } else {
        // Already there, or without a place to go: no checks are left, so the first one ends the
        // travel. It still goes by the timer, so that `onLatch` comes before `onDidLatch`.
        checkTravelAfter(0ms, latch, 0);
    }
    if (config_.onLatch) config_.onLatch(*this, latch);
}

void WFLatchable::checkTravelAfter(Millis delay, const Handle<Latch>& latch, int checksLeft) {
    // The latch is held by a handle, as it may be destroyed during the wait.
    startTimer(kLatchTravel, delay, [this, latch, checksLeft] { checkTravel(latch, checksLeft); });
}

void WFLatchable::checkTravel(const Handle<Latch>& latch, int checksLeft) {
    const std::optional<Vec2> place = positionOf(latch.get());
    const Vec2 velocity = body() ? body()->linearVelocity() : Vec2{};
    // The travel ends when the latch is gone, the speed has dropped below the limit or the checks
    // are used up. Starting with 10 left, there are at most 11 checks. Without a body the speed is
    // zero, so the first check ends it.
    if (!place || checksLeft == 0 || manhattanLength(velocity) < kArrivalSpeed) return finishTravel(latch.get());
    checkTravelAfter(delayOfNextCheck(*place - referencePoint(), velocity), latch, checksLeft - 1);
}

void WFLatchable::finishTravel(Latch* latch) {
    // Even a travel that lost its joint, or whose world was paused, must not leave it stranded on the way.
    if (const std::optional<Vec2> place = positionOf(latch); place && latch == currentLatch()) {
        // Takes off the rectangle's offset: for a latch at x 200 and an offset of 10 the group
        // goes to 190, which puts the centre on 200.
        setPosition(*place - baseRect_.position());
        // The latch may have moved since the glide began, and the joint would pull the group back
        // to the old place.
        if (latchJoint_) latchJoint_->setTarget(parentToContent(*place));
    }
    // Done even when the latch is gone, since `latchTo` dropped the listener and the group could
    // not be picked up again.
    listenForTouches();
    if (config_.onDidLatch) config_.onDidLatch(*this, latch);
}

}  // namespace wfkit
