/*
 * Keeps a Box2D body and a display object in agreement, converting between content units and
 * metres and between degrees and radians. `followObject` takes the object's pose to the body, and
 * `afterStep` adds to the object only what the step changed; `pose_` remembers where they last
 * agreed. A soft grip leaves the pulling to a mouse joint, while a stiff one moves the object
 * itself and adds the distance to `carried_`, from which the body's velocity is worked out after
 * the step. `leaveWorld` clears the Box2D pointer, and the setters and getters check for that.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/Group.h"

namespace engine {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
/// A step cannot resolve a spring that swings faster than once in two steps.
constexpr double kStiffFrequency = kStepsPerSecond / 2.0;
/// Each step of a glide covers this share of the way left, and at least so many units.
constexpr double kGlideShare = 0.3;
constexpr double kSlowestGlide = 8;
/// Box2D cannot hold a polygon thinner than this.
constexpr double kThinnest = 0.5;

b2BodyType toBox2D(BodyType type) {
    if (type == BodyType::kStatic) return b2_staticBody;
    return type == BodyType::kKinematic ? b2_kinematicBody : b2_dynamicBody;
}

// The shoelace formula, in which starting from the last corner closes the outline. For a square of
// side 10 the sum is 200 and the area 100. The sign depends on the winding, hence `abs`. The
// outline must not be empty.
double areaOf(const std::vector<Vec2>& outline) {
    double twice = 0;
    Vec2 previous = outline.back();
    for (const Vec2 point : outline) {
        twice += previous.x * point.y - point.x * previous.y;
        previous = point;
    }
    return std::abs(twice) / 2;
}

b2PolygonShape boxOver(const Bounds& bounds) {
    // `SetAsBox` takes half sizes. Bounds of 100 by 0 become a box of 100 by 0.5 units.
    const b2Vec2 half = toMetres(Vec2{std::max(bounds.width(), kThinnest), std::max(bounds.height(), kThinnest)} / 2);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, toMetres(bounds.center()), 0);
    return box;
}

b2PolygonShape polygonOf(const std::vector<Vec2>& outline) {
    Bounds bounds = Bounds::around(outline.front(), {});
    std::vector<b2Vec2> corners;
    for (const Vec2 point : outline) {
        bounds = bounds.united(Bounds::around(point, {}));
        corners.push_back(toMetres(point));
    }
    // A triangle fills half of its bounds, so this asks whether one as long as the outline would
    // be thinner than `kThinnest`. A triangle 100 long and 0.4 high has an area of 20, under the
    // limit of 25, and becomes a box of 100 by 0.5.
    if (areaOf(outline) <= kThinnest * std::max(bounds.width(), bounds.height()) / 2) return boxOver(bounds);
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

// A polygon wins over a radius, and the object's bounds are the last resort. Box2D copies the
// shape in `CreateFixture`, so both shapes can live on the stack.
void addFixture(b2Body& body, const Fixture& fixture, const DisplayObject& object) {
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef definition;
    definition.shape = &polygon;
    if (!fixture.shape.empty()) {
        polygon = polygonOf(fixture.shape);
    } else if (fixture.radius) {
        circle.m_radius = static_cast<float>(std::abs(*fixture.radius) / Physics::kUnitsPerMetre);
        definition.shape = &circle;
    } else {
        // The object's scale is read once, here; scaling it later does not change the fixture.
        const Transform scale = Transform::of({}, 0, {object.xScale, object.yScale});
        polygon = boxOver(scale.apply(object.localBounds().value_or(Bounds{})));
    }
    definition.density = static_cast<float>(fixture.density);
    definition.friction = static_cast<float>(fixture.friction);
    definition.restitution = static_cast<float>(fixture.bounce);
    definition.isSensor = fixture.isSensor;
    definition.filter.categoryBits = fixture.filter.categoryBits;
    definition.filter.maskBits = fixture.filter.maskBits;
    definition.filter.groupIndex = fixture.filter.groupIndex;
    body.CreateFixture(&definition);
}

}  // namespace

RigidBody::RigidBody(b2Body& ground, DisplayObject& object, BodyType type, const std::vector<Fixture>& fixtures)
    : ground_(&ground), object_(object) {
    // Checked before the body is made, since a failure after that would leave one in the world
    // whose user data points to nothing.
    for (const Fixture& fixture : fixtures) {
        const std::size_t corners = fixture.shape.size();
        require(corners == 0 || (corners >= 3 && corners <= b2_maxPolygonVertices),
                "ERROR : Physics - a shape needs from 3 to 8 corners");
    }
    b2BodyDef definition;
    definition.type = toBox2D(type);
    // It joins in with `followObject`.
    definition.enabled = false;
    // This is how `of` finds its way back from a contact, so the `RigidBody` must stay at one
    // address while `body_` lives.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = ground.GetWorld()->CreateBody(&definition);
    placeBody(objectPose());
    for (const Fixture& fixture : fixtures) addFixture(*body_, fixture, object);
}

RigidBody& RigidBody::of(b2Fixture& fixture) {
    return *reinterpret_cast<RigidBody*>(fixture.GetBody()->GetUserData().pointer);
}

void RigidBody::leaveWorld() {
    // Box2D destroys the joints of a body along with it, so a grip's `softJoint_` is dead after
    // this. Grips therefore look at their handle to the body before they use it. A second call
    // finds `body_` null and destroys nothing.
    if (body_) body_->GetWorld()->DestroyBody(std::exchange(body_, nullptr));
    object_.reset();
    grips_.clear();
    expire();
}

RigidBody::Pose RigidBody::objectPose() const {
    Pose pose{.position = object_->localToContent()};
    // Rotations add up through the parents: 30 degrees in a group turned by 15 gives 45.
    for (const DisplayObject* link = object(); link; link = link->parent()) pose.degrees += link->rotation;
    return pose;
}

void RigidBody::placeBody(const Pose& pose) {
    // Kept in doubles as the object gave it, so that comparing it later does not suffer from
    // Box2D's floats.
    pose_ = pose;
    body_->SetTransform(toMetres(pose.position), static_cast<float>(pose.degrees * kRadiansPerDegree));
}

void RigidBody::moveObjectBy(Vec2 contentOffset) {
    const Group* parent = object_->parent();
    Transform toParent = parent ? parent->contentTransform().inverse() : Transform{};
    // An offset has a direction and a length but no place, so only the parent's rotation and scale
    // count. In a parent scaled by 2, an offset of 10 becomes 5.
    toParent.tx = toParent.ty = 0;
    object_->translate(toParent.apply(contentOffset));
}

bool RigidBody::followObject() {
    const Pose pose = objectPose();
    const bool enabled = active_ && object_->parent();
    // An unchanged body is left alone, so it can stay asleep. `setActive` and the loss of a parent
    // also take effect here.
    if (pose == pose_ && enabled == body_->IsEnabled()) return false;
    body_->SetEnabled(enabled);
    placeBody(pose);
    return true;
}

void RigidBody::wake() {
    body_->SetAwake(true);
}

bool RigidBody::isHeldStiffly() const {
    return active_ && std::ranges::any_of(grips_, &Grip::isStiff);
}

void RigidBody::settleGrips() {
    for (Grip* grip : grips_) {
        // A gliding grip moves once a step, in `pullGrips`. Pulling it here as well would hurry it
        // along.
        if (!grip->isGliding()) grip->pull();
    }
}

void RigidBody::pullGrips() {
    for (Grip* grip : grips_) grip->pull();
}

void RigidBody::beforeStep() {
    // The velocity set by `afterStep` tells how fast the grip moved the object. Box2D must not act
    // on it, or the body would travel the same way twice.
    if (isHeldStiffly()) body_->SetLinearVelocity(b2Vec2_zero);
    positionBeforeStep_ = body_->GetPosition();
    centerBeforeStep_ = body_->GetWorldCenter();
    angleBeforeStep_ = body_->GetAngle();
}

void RigidBody::afterStep() {
    const double turned = (body_->GetAngle() - angleBeforeStep_) / kRadiansPerDegree;
    // Judged by the centre of mass: Box2D derives the position from it, with a rounding, even for a body at rest.
    if (body_->GetWorldCenter() != centerBeforeStep_ || turned != 0) {
        moveObjectBy(toUnits(body_->GetPosition() - positionBeforeStep_));
        object_->rotation += turned;
        // Recorded without placing the body, so the next `followObject` acts only if something
        // else has moved the object.
        pose_ = objectPose();
    }
    if (isHeldStiffly()) {
        setLinearVelocity(carried_ * kStepsPerSecond);
        // Neither gravity nor a push may take it out of the grip.
        settleGrips();
    }
    // Cleared after `settleGrips`, so that undoing the pull of gravity does not count as speed in
    // the next step.
    carried_ = {};
}

void RigidBody::setType(BodyType type) {
    if (body_) body_->SetType(toBox2D(type));
}

void RigidBody::setActive(bool active) {
    // Only noted here; the body itself changes at the next `followObject`.
    active_ = active;
}

void RigidBody::setSensor(bool sensor) {
    if (!body_) return;
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetSensor(sensor);
}

void RigidBody::setGravityScale(double scale) {
    if (!body_) return;
    body_->SetGravityScale(static_cast<float>(scale));
    // A sleeping body would not feel the change.
    wake();
}

void RigidBody::setFixedRotation(bool fixed) {
    if (body_) body_->SetFixedRotation(fixed);
}

void RigidBody::setLinearDamping(double damping) {
    if (body_) body_->SetLinearDamping(static_cast<float>(damping));
}

void RigidBody::setAngularDamping(double damping) {
    if (body_) body_->SetAngularDamping(static_cast<float>(damping));
}

void RigidBody::setBullet(bool bullet) {
    if (body_) body_->SetBullet(bullet);
}

void RigidBody::setSleepingAllowed(bool allowed) {
    if (body_) body_->SetSleepingAllowed(allowed);
}

Vec2 RigidBody::linearVelocity() const {
    return body_ ? toUnits(body_->GetLinearVelocity()) : Vec2{};
}

void RigidBody::setLinearVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity(toMetres(velocity));
}

double RigidBody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() / kRadiansPerDegree : 0;
}

void RigidBody::setAngularVelocity(double degrees) {
    if (body_) body_->SetAngularVelocity(static_cast<float>(degrees * kRadiansPerDegree));
}

double RigidBody::mass() const {
    return body_ ? body_->GetMass() : 0;
}

std::vector<std::vector<Vec2>> RigidBody::outlines() const {
    constexpr int kCircleCorners = 24;
    std::vector<std::vector<Vec2>> all;
    for (const b2Fixture* fixture = body_ ? body_->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext()) {
        std::vector<Vec2>& outline = all.emplace_back();
        const auto addCorner = [&](b2Vec2 local) { outline.push_back(toUnits(body_->GetWorldPoint(local))); };
        if (fixture->GetType() == b2Shape::e_polygon) {
            const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
            std::for_each_n(polygon->m_vertices, polygon->m_count, addCorner);
        } else {
            // The radius is in metres already, hence `toBox2D` below and not `toMetres`. The 24
            // corners lie 15 degrees apart.
            const Vec2 radius{fixture->GetShape()->m_radius, 0};
            for (int i = 0; i < kCircleCorners; ++i) addCorner(toBox2D(radius.rotated(360.0 * i / kCircleCorners)));
        }
    }
    return all;
}

void RigidBody::applyForce(Vec2 newtons, Vec2 point) {
    // `body_` exists as long as `object_` does, because `leaveWorld` clears both.
    if (!object_) return;
    // The object may have moved since the last step, and the turning effect depends on where the
    // body is relative to `point`.
    followObject();
    body_->ApplyForce(engine::toBox2D(newtons), toMetres(point), true);
}

void RigidBody::applyLinearImpulse(Vec2 impulse, Vec2 point) {
    if (!object_) return;
    followObject();
    body_->ApplyLinearImpulse(engine::toBox2D(impulse), toMetres(point), true);
}

std::unique_ptr<TouchJoint> RigidBody::newTouchJoint(Vec2 point) {
    return std::make_unique<Grip>(*this, point);
}

Grip::Grip(RigidBody& body, Vec2 point) : target_(point) {
    // Without an object the grip stays unattached: it remembers its target and does nothing else.
    if (!body.object()) return;
    const RigidBody::Pose pose = body.objectPose();
    // The body's rotation is taken out, so that `heldPoint` can find the same spot at any later
    // angle.
    offset_ = (point - pose.position).rotated(-pose.degrees);
    body_ = body;
    body.grips_.push_back(this);
    // Strong enough to lift the body a hundred times over, whatever it weighs.
    setSpring({.maxForce = 1000 * body.mass()});
}

Grip::~Grip() {
    if (!body_) return;
    // Asked before `dropSoftJoint`, which clears the pointer that `isStiff` looks at. The other
    // way round, a softly held body would also stop dead when let go, and could not be thrown.
    if (isStiff()) body_->setLinearVelocity({});
    dropSoftJoint();
    std::erase(body_->grips_, this);
}

Vec2 Grip::heldPoint() const {
    const RigidBody::Pose pose = body_->objectPose();
    return pose.position + offset_.rotated(pose.degrees);
}

void Grip::dropSoftJoint() {
    if (softJoint_) body_->body_->GetWorld()->DestroyJoint(std::exchange(softJoint_, nullptr));
}

void Grip::setTarget(Vec2 target) {
    target_ = target;
    gliding_ = false;
    // A stiff grip has no joint to tell; it reads `target_` at its next pull.
    if (body_ && softJoint_) softJoint_->SetTarget(toMetres(target));
}

void Grip::glideTo(Vec2 target) {
    setTarget(target);
    // Set last, because `setTarget` clears it.
    gliding_ = true;
}

void Grip::setSpring(const JointSpring& spring) {
    if (!body_ || !body_->object()) return;
    dropSoftJoint();
    // Having no joint is what makes a grip stiff.
    if (spring.frequency >= kStiffFrequency) return;

    body_->followObject();
    b2MouseJointDef definition;
    definition.bodyA = body_->ground_;
    definition.bodyB = body_->body_;
    // A mouse joint takes its first target as the point of the body to hold. So it is made at the
    // held point, and only then sent to `target_`; made there directly, it would hold the wrong
    // spot.
    definition.target = toMetres(heldPoint());
    definition.maxForce = static_cast<float>(spring.maxForce);
    // The stiffness is worked out from the body's mass at this moment, so a later change of mass
    // does not reach it.
    b2LinearStiffness(definition.stiffness, definition.damping, static_cast<float>(spring.frequency),
                      static_cast<float>(spring.dampingRatio), definition.bodyA, definition.bodyB);
    softJoint_ = static_cast<b2MouseJoint*>(definition.bodyB->GetWorld()->CreateJoint(&definition));
    softJoint_->SetTarget(toMetres(target_));
}

void Grip::pull() {
    if (!isStiff() || !body_->active_) return;
    Vec2 way = target_ - heldPoint();
    const double distance = way.length();
    // Also keeps the division below away from zero.
    if (distance < 1e-9) return;
    // With 100 units left the share is 0.3 and the move 30. With 20 left, 8 / 20 gives 0.4 and a
    // move of 8. With 5 left, 1.6 is capped at 1 and the point arrives.
    if (gliding_) way = way * std::min(1.0, std::max(kGlideShare, kSlowestGlide / distance));
    body_->moveObjectBy(way);
    body_->carried_ += way;
}

}  // namespace engine
