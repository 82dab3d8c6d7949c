/*
 * Tests a particle against a circular field, tells the listener when it comes or goes, and changes
 * its motion. `actOn` is the way in: it filters by number, checks the circle, announces, and then
 * hands over to `affect`. That splits by kind of particle: a physics body receives forces, and any
 * other particle has its speed rewritten and its last move made again. A listener may delete
 * nearly anything, so what follows an announcement has to allow for that.
 */
#include "wfkit/Particles/FXField.h"

#include "engine/Runtime.h"

namespace wfkit {

using engine::Vec2;

namespace {

constexpr double kFillOpacity = 0.25;
constexpr double kCircleStrokeWidth = 2;
constexpr double kArrowStrokeWidth = 3;
/// In radii.
constexpr Vec2 kArrow[] = {{-0.2, 0},   {-0.2, -0.5}, {-0.5, -0.5}, {0, -1},
                           {0.5, -0.5}, {0.2, -0.5},  {0.2, 0},     {-0.2, 0}};

/// Nothing is pulled this near the centre.
constexpr double kCalmRadius = 16;
/// From a strength to its effect on a speed in one update.
constexpr double kSpeedPerStrength = 1.0 / 1500;

double squaredLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

}  // namespace

FXField::FXField(engine::Runtime& runtime, std::string fieldName, int id, const FXFieldOptions& options,
                 engine::Color color)
    : Group(runtime),
      name(std::move(fieldName)),
      uniqueID(id),
      mode(options.mode),
      strength(options.strength),
      radius(options.radius),
      fxID(options.fxID) {
    // The outline is made even for a hidden field, so setting `isVisible` later is enough to show
    // it.
    setPosition({options.x, options.y});
    isVisible = options.visible;
    drawOutline(color);
}

void FXField::drawOutline(engine::Color color) {
    auto& circle = add<engine::Circle>(radius);
    circle.fillColor = {color.r, color.g, color.b, kFillOpacity};
    circle.strokeColor = color;
    circle.strokeWidth = kCircleStrokeWidth;
    // Only these two modes use the field's rotation. The arrow's tip is at {0, -1}, which is where
    // `headingVector` points at rotation 0.
    if (mode != FXFieldMode::kSteer && mode != FXFieldMode::kSetVelocity) return;

    auto& arrow = add<engine::Line>(std::vector<Vec2>{});
    for (const Vec2 corner : kArrow) arrow.append(corner * radius);
    arrow.strokeColor = color;
    arrow.strokeWidth = kArrowStrokeWidth;
}

void FXField::addListener(std::function<void(const FXFieldEvent&)> listener) {
    // An empty function is ignored and does not remove the present listener.
    if (!listener) return;
    // Hands the earlier subscription to the field, since the assignment below would otherwise drop
    // it.
    listener_.tieTo(*this);
    listener_ = on(engine::Event<FXFieldEvent>{name}, std::move(listener));
}

bool FXField::actOn(Particle& particle, const ParticleStep& step) {
    if (!enabled || fxID != particle.type->fxID) return false;

    if (!covers(particle.object->position())) {
        if (particle.currFXField != uniqueID || !listener_) return false;
        // Forgotten first: the listener may destroy the system, and the particle with it.
        particle.currFXField = 0;
        announce(FXFieldEvent::Phase::kLeave, particle);
        return true;
    }

    const bool isListenedTo = static_cast<bool>(listener_);
    // A particle that remembers any field, this one or another, does not enter again.
    const bool enters = isListenedTo && particle.currFXField == 0;
    if (enters) {
        announce(FXFieldEvent::Phase::kEnter, particle);
        // The listener may have removed the field or deleted the particle, and then there is
        // nothing left to act on.
        if (isRemoved() || !particle.object) return true;
    }
    // Written in every update, not only on entry, so where listened fields overlap the last one to
    // act is the one remembered.
    if (isListenedTo) particle.currFXField = uniqueID;
    affect(particle, step);
    return enters;
}

void FXField::announce(FXFieldEvent::Phase phase, Particle& particle) {
    const FXFieldEvent event{phase, this, &particle, particle.object->x, particle.object->y, particle.type->name};
    runtime().protect([&] { dispatch(engine::Event<FXFieldEvent>{name}, event); });
}

bool FXField::covers(Vec2 point) const {
    // The sign is tested because squaring would turn a radius of -5 into 25. The edge counts as
    // inside.
    return radius >= 0 && squaredLength(point - position()) <= radius * radius;
}

double FXField::strengthAt(double distance) const {
    // With radius 100 and strength 10, a distance of 25 gives 7.5. A radius of 0 would divide by
    // zero, so it gives the full strength.
    return radius > 0 ? (1 - distance / radius) * strength : strength;
}

void FXField::affect(Particle& particle, const ParticleStep& step) const {
    engine::Painted& object = *particle.object;
    const Vec2 outwards = object.position() - position();
    const double distance = std::sqrt(squaredLength(outwards));

    // Only marks the particle, which is not deleted here and can still be used below.
    if (mode == FXFieldMode::kDestroy) particle.killTime = step.now;
    if (particle.isPhysicsParticle) return affectBody(object, outwards, distance);
    affectSpeed(particle, outwards, distance);
    // The move is made over at the new speed, and this time without the emitter's scale.
    object.setPosition(particle.lastPosition + particle.speed * step.millis());
}

void FXField::affectSpeed(Particle& particle, Vec2 outwards, double distance) const {
    Vec2& speed = particle.speed;
    const double share = strengthAt(distance) * kSpeedPerStrength;
    switch (mode) {
        case FXFieldMode::kPull:
            // `outwards` keeps its length, so the pull grows with distance while the strength
            // fades: it peaks at half the radius.
            if (distance > kCalmRadius) speed -= outwards * share;
            break;
        case FXFieldMode::kPush: {
            // At the exact centre there is no way out to follow, so the particle is sent right.
            const Vec2 away = distance > 0 ? outwards / distance : Vec2{1, 0};
            // Redirects the speed it has and ignores the strength. A speed of {-3, 4} with `away`
            // at {1, 0} becomes {3, 0}, times the bounciness.
            speed = Vec2{away.x * std::abs(speed.x), away.y * std::abs(speed.y)} * particle.type->bounciness;
            break;
        }
        // Closes part of the gap to a speed of one unit a millisecond: a share of 0.1 takes away a
        // tenth of the difference in each update.
        case FXFieldMode::kSteer: speed += (headingVector(rotation) - speed) * share; break;
        // From units a second to units a millisecond: 500 becomes 0.5. Distance plays no part.
        case FXFieldMode::kSetVelocity: speed = headingVector(rotation) * (strength / 1000); break;
        case FXFieldMode::kDestroy: break;
    }
}

void FXField::affectBody(engine::DisplayObject& object, Vec2 outwards, double distance) const {
    engine::Body* body = object.body();
    if (!body) return;
    const auto push = [&](Vec2 way) { body->applyForce(way * strengthAt(distance), object.localToContent()); };
    switch (mode) {
        case FXFieldMode::kPull:
            if (distance > kCalmRadius) push(-outwards);
            break;
        // Not normalised, so a body exactly at the centre feels no force, unlike the particles in
        // `affectSpeed`.
        case FXFieldMode::kPush: push(outwards); break;
        case FXFieldMode::kSteer: push(headingVector(rotation)); break;
        // Not divided by 1000 as in `affectSpeed`, because a body takes units a second.
        case FXFieldMode::kSetVelocity: body->setLinearVelocity(headingVector(rotation) * strength); break;
        case FXFieldMode::kDestroy: break;
    }
}

}  // namespace wfkit
