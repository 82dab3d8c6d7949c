/*
 * Runs a Box2D world whose bodies stand for display objects, and turns Box2D's contact callbacks
 * into `kCollision` events. In a step the stiff grips move their objects, the bodies are put where
 * the objects are, Box2D moves them, and the movement is written back before contacts are looked
 * for. Contacts go into a queue while Box2D is busy and are dispatched after it returns, since a
 * listener may remove bodies or stop the world. `start` has to come before `addBody`, while
 * gravity may be set earlier and is kept for the next world.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"

namespace engine {

/// Box2D's world and the bodies in it. It runs none of the game's code: contacts wait as notices until it is at rest.
class PhysicsWorld final : private b2ContactListener {
public:
    struct Notice {
        CollisionEvent::Phase phase;
        std::shared_ptr<DisplayObject> receiver;
        std::shared_ptr<DisplayObject> other;
    };

    explicit PhysicsWorld(Vec2 gravity) : world_(toBox2D(gravity)) {
        // A default definition gives a static body. Without fixtures it meets nothing, and soft
        // joints use it as their fixed end.
        const b2BodyDef nowhere;
        ground_ = world_.CreateBody(&nowhere);
        world_.SetContactListener(this);
        // Otherwise looking for contacts would use up the forces meant for the next step.
        world_.SetAutoClearForces(false);
    }
    // Bodies are shared and may outlive the world, so each gives up its Box2D pointer before
    // `world_` frees what it points to.
    ~PhysicsWorld() override {
        for (const auto& body : bodies_) body->leaveWorld();
    }

    const std::vector<std::shared_ptr<RigidBody>>& bodies() const { return bodies_; }

    std::shared_ptr<RigidBody> add(DisplayObject& object, BodyType type, const std::vector<Fixture>& fixtures) {
        return bodies_.emplace_back(std::make_shared<RigidBody>(*ground_, object, type, fixtures));
    }

    // A sleeping body would ignore the change. Those that have left are dropped first, because
    // `wake` uses the Box2D pointer unchecked.
    void setGravity(Vec2 gravity) {
        world_.SetGravity(toBox2D(gravity));
        dropOrphans();
        wakeAll();
    }

    void step() {
        constexpr int kVelocityIterations = 8;
        constexpr int kPositionIterations = 3;
        dropOrphans();
        // Grips move objects, so they come before `followObjects`. `beforeStep` comes after it, or
        // a move made by hand would be taken for the step's own work and added to the object
        // twice.
        for (const auto& body : bodies_) body->pullGrips();
        followObjects();
        for (const auto& body : bodies_) body->beforeStep();
        world_.Step(kStepSeconds, kVelocityIterations, kPositionIterations);
        world_.ClearForces();
        for (const auto& body : bodies_) body->afterStep();
        // Box2D looks for contacts before it moves things, which would report each of them a step late.
        findContacts();
    }

    void findContacts() {
        dropOrphans();
        followObjects();
        // With no time to pass, Box2D updates its contacts and calls the listener, but moves
        // nothing.
        world_.Step(0, 0, 0);
    }

    std::optional<Notice> takeNotice() {
        if (notices_.empty()) return std::nullopt;
        Notice notice = std::move(notices_.front());
        notices_.pop_front();
        return notice;
    }

private:
    /// It keeps both objects in memory, so that either can still be named when the other hears the end.
    struct Overlap {
        std::shared_ptr<DisplayObject> first, second;
        int fixturePairs = 0;
    };
    using BodyPair = std::pair<RigidBody*, RigidBody*>;

    static BodyPair bodiesOf(b2Contact& contact) {
        return {&RigidBody::of(*contact.GetFixtureA()), &RigidBody::of(*contact.GetFixtureB())};
    }
    // Ordered by address, so that a pair has one key whichever fixture Box2D names first.
    static BodyPair keyOf(const BodyPair& pair) { return std::minmax(pair.first, pair.second, std::less<>()); }

    void BeginContact(b2Contact* contact) override {
        const BodyPair pair = bodiesOf(*contact);
        Overlap& overlap = overlaps_[keyOf(pair)];
        // Two bodies of two fixtures each can touch in up to four pairs. Only the change from 0 to
        // 1 is announced.
        if (++overlap.fixturePairs > 1) return;
        overlap.first = pair.first->object()->shared_from_this();
        overlap.second = pair.second->object()->shared_from_this();
        announce(CollisionEvent::Phase::kBegan, overlap);
    }

    // This also runs from inside `DestroyBody`, when an object may be gone already, so the names
    // come from the overlap and not from the bodies.
    void EndContact(b2Contact* contact) override {
        const auto found = overlaps_.find(keyOf(bodiesOf(*contact)));
        if (--found->second.fixturePairs > 0) return;
        announce(CollisionEvent::Phase::kEnded, found->second);
        overlaps_.erase(found);
    }

    void announce(CollisionEvent::Phase phase, const Overlap& overlap) {
        notices_.push_back({phase, overlap.first, overlap.second});
        notices_.push_back({phase, overlap.second, overlap.first});
    }

    // Those that left through `removeBody` have no object either, so the erase takes them too. It
    // must not run while `bodies_` is being walked.
    void dropOrphans() {
        for (const auto& body : bodies_) {
            if (!body->object()) body->leaveWorld();
        }
        std::erase_if(bodies_, [](const auto& body) { return !body->object(); });
    }

    void followObjects() {
        bool anyMoved = false;
        // `|=` does not stop at the first true, so each body gets to follow.
        for (const auto& body : bodies_) anyMoved |= body->followObject();
        // A sleeping body would not notice one that was put on it or taken from under it.
        if (anyMoved) wakeAll();
    }

    void wakeAll() {
        for (const auto& body : bodies_) body->wake();
    }

    b2World world_;
    b2Body* ground_ = nullptr;
    std::vector<std::shared_ptr<RigidBody>> bodies_;
    std::map<BodyPair, Overlap> overlaps_;
    std::deque<Notice> notices_;
};

Physics::Physics(Runtime& runtime) : runtime_(runtime) {}

Physics::~Physics() = default;

void Physics::start() {
    if (!world_) world_ = std::make_unique<PhysicsWorld>(gravity_);
    paused_ = false;
}

void Physics::pause() {
    paused_ = true;
}

void Physics::stop() {
    if (!world_) return;
    // `removeBody` only empties a body and leaves the vector as it is, so this loop may call it.
    for (const auto& body : world_->bodies()) {
        if (DisplayObject* object = body->object()) removeBody(*object);
    }
    // Out of reach first: it may hold the last of objects whose destructors come back here.
    const auto world = std::move(world_);
}

bool Physics::isRunning() const {
    return world_ && !paused_;
}

void Physics::setGravity(Vec2 gravity) {
    gravity_ = gravity;
    if (world_) world_->setGravity(gravity);
}

Body& Physics::addBody(DisplayObject& object, BodyType type, const std::vector<Fixture>& fixtures) {
    require(world_ != nullptr, "ERROR : Physics - addBody needs a world; call start first");
    require(!object.isRemoved(), "ERROR : Physics - addBody was given a removed object");
    // Made before the old body goes, so that a shape the constructor rejects leaves the object as
    // it was.
    auto body = world_->add(object, type, fixtures);
    removeBody(object);
    object.body_ = std::move(body);
    return *object.body_;
}

void Physics::removeBody(DisplayObject& object) {
    if (!object.body_) return;
    // The contacts that this ends are queued, and reach the other object at the next delivery.
    static_cast<RigidBody&>(*object.body_).leaveWorld();
    runtime_.retire(std::move(object.body_));
}

void Physics::updateContacts(DisplayObject& object) {
    if (!isRunning() || object.isRemoved() || !object.body_) return;
    static_cast<RigidBody&>(*object.body_).settleGrips();
    world_->findContacts();
    deliverContacts();
}

void Physics::step() {
    if (!isRunning()) return;
    world_->step();
    deliverContacts();
}

void Physics::deliverContacts() {
    // A listener may stop the world.
    while (world_) {
        // Taken off the queue before it is dispatched, so a listener that calls `updateContacts`
        // goes on with the rest and hears nothing twice.
        const auto notice = world_->takeNotice();
        if (!notice) return;
        if (notice->receiver->isRemoved()) continue;
        runtime_.protect(
            [&] { notice->receiver->dispatch(kCollision, {.phase = notice->phase, .other = notice->other.get()}); });
    }
}

std::size_t Physics::bodyCount() const {
    if (!world_) return 0;
    // Bodies that have left stay in the vector until the next `dropOrphans`, so its size would be
    // too high.
    return std::ranges::count_if(world_->bodies(), [](const auto& body) { return body->object() != nullptr; });
}

}  // namespace engine
