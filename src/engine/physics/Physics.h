/// Rigid bodies on display objects, in content units and content coordinates. A body follows its object when that is
/// moved by hand or by a tween, sensors meet sensors, and contacts are delivered after the step. Shapes do not scale
/// with their object, and an object without a parent is out of the world.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;
class PhysicsWorld;
class Runtime;

enum class BodyType { kStatic, kKinematic, kDynamic };

/// Two fixtures meet when each one's category is in the other's mask.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xffff;
    std::int16_t groupIndex = 0;
};

struct Fixture {
    /// A convex polygon in local coordinates, or a circle about the origin; with neither, the object's bounds.
    std::vector<Vec2> shape;
    std::optional<double> radius;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    bool isSensor = false;
    CollisionFilter filter;
};

/// Dispatched on both objects. When one of them is removed or loses its body, the other still hears the end.
struct CollisionEvent {
    enum class Phase { kBegan, kEnded };
    Phase phase = Phase::kBegan;
    /// Valid during the call; it may have been removed.
    DisplayObject* other = nullptr;
};
inline constexpr Event<CollisionEvent> kCollision{"collision"};

struct JointSpring {
    double maxForce = 1000;
    double frequency = 5;
    double dampingRatio = 0.7;
};

/// Pulls a point of a body towards a target until it is destroyed. With a spring stiffer than a step can resolve, the
/// point is on the target after the next step, however far that is and however light the body; and the body is let go
/// at rest.
class TouchJoint {
public:
    virtual ~TouchJoint() = default;
    virtual Vec2 target() const = 0;
    virtual void setTarget(Vec2 target) = 0;
    /// The same, but a stiff joint gets there over a few steps, slowing down, so that the eye can follow.
    virtual void glideTo(Vec2 target) = 0;
    virtual void setSpring(const JointSpring& spring) = 0;
};

class Body : public virtual Trackable {
public:
    virtual void setType(BodyType type) = 0;
    /// An inactive body neither moves nor meets others.
    virtual void setActive(bool active) = 0;
    virtual void setSensor(bool sensor) = 0;
    virtual void setGravityScale(double scale) = 0;
    virtual void setFixedRotation(bool fixed) = 0;
    virtual void setLinearDamping(double damping) = 0;
    virtual void setAngularDamping(double damping) = 0;
    virtual void setBullet(bool bullet) = 0;
    virtual void setSleepingAllowed(bool allowed) = 0;

    /// Content units, or degrees, a second.
    virtual Vec2 linearVelocity() const = 0;
    virtual void setLinearVelocity(Vec2 velocity) = 0;
    virtual double angularVelocity() const = 0;
    virtual void setAngularVelocity(double degrees) = 0;
    virtual double mass() const = 0;
    /// Of its fixtures, in content coordinates.
    virtual std::vector<std::vector<Vec2>> outlines() const = 0;
    virtual void applyForce(Vec2 newtons, Vec2 point) = 0;
    virtual void applyLinearImpulse(Vec2 impulse, Vec2 point) = 0;

    /// Holds the body at `point`. The joint may outlive the body.
    virtual std::unique_ptr<TouchJoint> newTouchJoint(Vec2 point) = 0;
};

class Physics {
public:
    static constexpr double kUnitsPerMetre = 30;

    explicit Physics(Runtime& runtime);
    ~Physics();

    /// Makes the world, or goes on after `pause`.
    void start();
    void pause();
    /// Destroys the world and every body in it.
    void stop();
    bool isRunning() const;
    /// Metres a second, each second; (0, 9.8) at first.
    void setGravity(Vec2 gravity);

    /// Replaces the body that the object has. An error before `start`.
    Body& addBody(DisplayObject& object, BodyType type, const std::vector<Fixture>& fixtures = {{}});
    void removeBody(DisplayObject& object);

    /// Reports at once the overlaps that have begun or ended for an object that was just moved, by hand or by its stiff
    /// joint's target, so that a drop in the same step as the last move sees where it landed.
    void updateContacts(DisplayObject& object);

    void step();
    std::size_t bodyCount() const;

private:
    void deliverContacts();

    Runtime& runtime_;
    std::unique_ptr<PhysicsWorld> world_;
    Vec2 gravity_{0, 9.8};
    bool paused_ = false;
};

}  // namespace engine
