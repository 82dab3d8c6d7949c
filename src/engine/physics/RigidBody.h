/// A Box2D body tied to a display object, and the joints that hold it. For this folder only.
///
/// The object is the truth about where the body is: the body is put there before each step, and only what the step
/// then moved it by is written back. So a resting object never picks up the rounding of Box2D's floats.
#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Time.h"
#include "engine/display/DisplayObject.h"
#include "engine/physics/Physics.h"

namespace engine {

class Grip;

inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

inline b2Vec2 toBox2D(Vec2 value) {
    return {static_cast<float>(value.x), static_cast<float>(value.y)};
}
inline b2Vec2 toMetres(Vec2 units) {
    return toBox2D(units / Physics::kUnitsPerMetre);
}
inline Vec2 toUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * Physics::kUnitsPerMetre;
}

/// Every operation is harmless once it has left the world.
class RigidBody final : public Body {
public:
    /// `ground` is what soft joints pull from.
    RigidBody(b2Body& ground, DisplayObject& object, BodyType type, const std::vector<Fixture>& fixtures);

    static RigidBody& of(b2Fixture& fixture);

    /// Null once the object is removed or the body has left the world.
    DisplayObject* object() const { return object_.get(); }
    void leaveWorld();

    /// Takes the body to where its object is. True when that changed anything.
    bool followObject();
    void wake();
    /// Puts the object where its stiff joints want it, without time passing.
    void settleGrips();
    /// Lets its stiff joints do one step's work.
    void pullGrips();
    void beforeStep();
    void afterStep();

    void setType(BodyType type) override;
    void setActive(bool active) override;
    void setSensor(bool sensor) override;
    void setGravityScale(double scale) override;
    void setFixedRotation(bool fixed) override;
    void setLinearDamping(double damping) override;
    void setAngularDamping(double damping) override;
    void setBullet(bool bullet) override;
    void setSleepingAllowed(bool allowed) override;
    Vec2 linearVelocity() const override;
    void setLinearVelocity(Vec2 velocity) override;
    double angularVelocity() const override;
    void setAngularVelocity(double degrees) override;
    double mass() const override;
    std::vector<std::vector<Vec2>> outlines() const override;
    void applyForce(Vec2 newtons, Vec2 point) override;
    void applyLinearImpulse(Vec2 impulse, Vec2 point) override;
    std::unique_ptr<TouchJoint> newTouchJoint(Vec2 point) override;

private:
    friend class Grip;

    /// In content coordinates.
    struct Pose {
        Vec2 position;
        double degrees = 0;
        bool operator==(const Pose&) const = default;
    };

    Pose objectPose() const;
    void moveObjectBy(Vec2 contentOffset);
    void placeBody(const Pose& pose);
    bool isHeldStiffly() const;

    b2Body* ground_;
    b2Body* body_ = nullptr;
    Handle<DisplayObject> object_;
    /// Where both were when they last agreed.
    Pose pose_;
    b2Vec2 positionBeforeStep_{0, 0};
    b2Vec2 centerBeforeStep_{0, 0};
    float angleBeforeStep_ = 0;
    /// How far stiff joints have taken it since the last step.
    Vec2 carried_;
    std::vector<Grip*> grips_;
    bool active_ = true;
};

/// A soft spring is Box2D's mouse joint. A stiff one places the object itself, because Box2D lets no body move more
/// than two metres in a step, which would leave a dragged thing trailing behind the finger.
class Grip final : public TouchJoint {
public:
    Grip(RigidBody& body, Vec2 point);
    ~Grip() override;

    Vec2 target() const override { return target_; }
    void setTarget(Vec2 target) override;
    void glideTo(Vec2 target) override;
    void setSpring(const JointSpring& spring) override;

    bool isStiff() const { return softJoint_ == nullptr; }
    bool isGliding() const { return gliding_; }
    /// Takes a stiffly held object one step's way towards the target.
    void pull();

private:
    Vec2 heldPoint() const;
    void dropSoftJoint();

    Handle<RigidBody> body_;
    /// From the object's origin, before rotation.
    Vec2 offset_;
    Vec2 target_;
    b2MouseJoint* softJoint_ = nullptr;
    bool gliding_ = false;
};

}  // namespace engine
