/*
 * Takes a particle through movement, scale, opacity, fields, colour and the draw area, and then
 * decides whether it lives on. Steps that end a life only set `killTime` to the present, so the
 * end is judged and announced in one place, at the close of `advance`. Particles with a body are
 * moved by physics, and only their wandering is steered here. Listeners can run in the fields and
 * in the announcement; after either, the remembered parent transform is dropped.
 */
#include "wfkit/Particles/ParticleMotion.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace wfkit {

using engine::Millis;
using engine::Painted;
using engine::Vec2;

namespace {

/// An opacity or a scale that counts as nothing.
constexpr double kVanishing = 0.01;
/// Of the way to its new direction, which a gliding particle turns in each update.
constexpr double kGlideShare = 1.0 / 8;

/// The course that opacity and scale both take: in, and after a delay out.
struct Envelope {
    // Where a loop begins again; the particle's own varied start value is not restored.
    double start;
    double inSpeed;
    // Added as it stands, so a value dwindles only with a negative speed. With 0 the way out never
    // begins.
    double outSpeed;
    Millis outDelay;
    bool loops;

    /// False once the value has dwindled away.
    bool advance(double& value, Millis& outTime, const ParticleStep& step) const {
        if (outSpeed == 0 || !engine::hasReached(step.now, outTime)) {
            value += step.seconds() * inSpeed;
            return true;
        }
        // From 1 with a speed of -2 and updates of 0.1 seconds, the value goes 0.8, 0.6, 0.4, 0.2
        // and then under the vanishing mark, which gives false.
        value += step.seconds() * outSpeed;
        if (!loops) return value >= kVanishing;
        // Falling below the start puts the value back there and sets a new delay, so the way in
        // runs again.
        if (value < start) {
            value = start;
            outTime = step.now + outDelay;
        }
        return true;
    }
};

}  // namespace

ParticleMotion::ParticleMotion(engine::Runtime& runtime, const ParticleStep& step,
                               std::vector<engine::Handle<FXField>> fields, engine::Lifetime system)
    : runtime_(runtime), step_(step), fields_(std::move(fields)), system_(std::move(system)) {}

bool ParticleMotion::advance(Particle& particle, int index) {
    Painted& object = *particle.object;
    if (!particle.isPhysicsParticle) {
        move(particle, object);
        resize(particle, object);
    } else if (engine::Body* body = object.body()) {
        wanderBody(particle, *body);
    }
    fade(particle, object);
    // The record may be gone by now, so nothing is touched or announced.
    if (!applyFields(particle)) return false;
    recolor(particle, object);
    keepInDrawArea(particle, object);

    if (!engine::hasReached(step_.now, particle.killTime)) return true;
    if (particle.hasListener) announceEnd(particle, index);
    return false;
}

// The step is made with the speed from before this update's changes. The emitter's scale stretches
// the path but not the stored speed: 0.2 over 16 milliseconds at scale 2 moves 6.4.
void ParticleMotion::move(Particle& particle, Painted& object) {
    const ParticleType& type = *particle.type;
    particle.lastPosition = object.position();
    object.translate(particle.speed * (step_.millis() * particle.emitterScale));

    // A share of the current speed per second: 0.5 over 0.1 seconds adds 5 percent.
    particle.speed += particle.speed * (step_.seconds() * type.velocityChange);
    if (type.randomMotionMode != RandomMotionMode::kNone) wander(particle);
    // Added after wandering, which rebuilds the speed from its length alone and would turn this
    // pull aside at once.
    particle.speed.y += step_.millis() * particle.weight;

    if (type.autoOrientation) {
        // The vector points back to the last place, hence the half turn to face the way just
        // travelled.
        object.rotation = headingOf(particle.lastPosition - object.position()) - 180;
    } else {
        object.rotation += step_.seconds() * type.rotationChange;
    }
}

void ParticleMotion::wander(Particle& particle) {
    if (particle.type->randomMotionMode == RandomMotionMode::kJump) {
        chooseDirection(particle, particle.nextRandomDir);
        particle.speed = headingVector(particle.nextRandomDir) * particle.speed.length();
    } else {
        chooseDirection(particle, particle.currRandomDir);
        // Turning from 0 towards 80 gives 10, then 18.75. The share is per update, whatever its
        // length.
        particle.currRandomDir += (particle.nextRandomDir - particle.currRandomDir) * kGlideShare;
        particle.speed = headingVector(particle.currRandomDir) * particle.speed.length();
    }
}

// Sets the velocity only when a new direction is chosen, so that in between the body obeys
// physics. Its current speed is kept, and both modes turn at once.
void ParticleMotion::wanderBody(Particle& particle, engine::Body& body) {
    if (particle.type->randomMotionMode == RandomMotionMode::kNone) return;
    if (!chooseDirection(particle, particle.nextRandomDir)) return;
    body.setLinearVelocity(headingVector(particle.nextRandomDir) * body.linearVelocity().length());
}

bool ParticleMotion::chooseDirection(Particle& particle, double around) {
    const ParticleType& type = *particle.type;
    if (!step_.isPast(particle.lastRandomMotion + type.randomMotionInterval)) return false;
    particle.lastRandomMotion = step_.now;
    // The amount is the whole spread: 60 around a direction of 90 gives 60 to 120.
    particle.nextRandomDir = around + runtime_.random().real(-0.5, 0.5) * type.randomMotionAmount;
    return true;
}

void ParticleMotion::resize(Particle& particle, Painted& object) const {
    const ParticleType& type = *particle.type;
    const Envelope envelope{type.scaleStart, type.scaleInSpeed, type.scaleOutSpeed, type.scaleOutDelay,
                            type.scaleLoop.value_or(false)};
    if (!envelope.advance(particle.scale, particle.scaleOutTime, step_)) particle.killTime = step_.now;
    // The stored scale is capped, so shrinking starts from the cap. The emitter's scale comes on
    // top: a cap of 2 at emitter scale 3 shows 6. A cap of 0 or less is no limit.
    if (type.scaleMax > 0) particle.scale = std::min(particle.scale, type.scaleMax);
    object.setScale(particle.emitterScale * particle.scale);
}

void ParticleMotion::fade(Particle& particle, Painted& object) const {
    const ParticleType& type = *particle.type;
    const Envelope envelope{type.alphaStart, type.fadeInSpeed, type.fadeOutSpeed, type.fadeOutDelay,
                            type.fadeLoop.value_or(false)};
    // Judged before the limits below. A particle held at a minimum of 0.3 that loses 0.02 per
    // update only gets to 0.28 here, so fading does not end it.
    if (!envelope.advance(particle.alfa, particle.fadeOutTime, step_)) particle.killTime = step_.now;
    // The limits may cross, and then the lower one holds.
    particle.alfa = std::max(std::min(particle.alfa, particle.alphaMax), particle.alphaMin);
    const double shown = particle.emitterAlpha * particle.alfa;
    object.alpha = shown > kVanishing ? std::min(shown, 1.0) : 0;
}

bool ParticleMotion::applyFields(Particle& particle) {
    for (const auto& handle : fields_) {
        FXField* field = handle.get();
        const bool listenerRan = field && field->actOn(particle, step_);
        if (!listenerRan) continue;
        measuredParent_ = nullptr;
        // The system is asked first, since the record lives inside it and may not be read once it
        // is gone.
        if (!system_.isAlive() || !particle.object) return false;
    }
    return true;
}

void ParticleMotion::recolor(Particle& particle, Painted& object) const {
    const ParticleColor& change = particle.type->colorChange;
    if (change == ParticleColor{}) return;
    const auto shift = [&](double value, double rate) {
        // Rates are per second and channels stop at their ends: 250 at a rate of 100 over 0.1
        // seconds gives 255.
        return std::clamp(value + step_.seconds() * rate, 0.0, 255.0);
    };
    ParticleColor& color = particle.currColor;
    color = {shift(color.r, change.r), shift(color.g, change.g), shift(color.b, change.b)};
    object.fillColor = color.toFill();
}

void ParticleMotion::keepInDrawArea(Particle& particle, Painted& object) {
    const ParticleType& type = *particle.type;
    if (!type.killOutsideScreen && !type.bounceX && !type.bounceY) return;

    // A bounce takes back this update's move on that axis and reverses the speed: 0.2 with a
    // bounciness of 0.5 becomes -0.1. A particle with a body cannot bounce here, but can still be
    // ended.
    const auto crossEdge = [&](bool bounces, double& speed, double& place, double lastPlace) {
        if (bounces && !particle.isPhysicsParticle) {
            speed *= -type.bounciness;
            place = lastPlace;
        } else if (type.killOutsideScreen) {
            particle.killTime = step_.now;
        }
    };
    // A type with any of these three switches on must have a draw area. The area is in content
    // coordinates, hence the conversion of the point.
    const engine::Bounds& area = *type.drawArea;
    const Vec2 point = contentPosition(object);
    if (point.x < area.xMin || point.x > area.xMax) {
        crossEdge(type.bounceX, particle.speed.x, object.x, particle.lastPosition.x);
    } else if (point.y < area.yMin || point.y > area.yMax) {
        crossEdge(type.bounceY, particle.speed.y, object.y, particle.lastPosition.y);
    }
}

Vec2 ParticleMotion::contentPosition(const engine::DisplayObject& object) {
    const engine::Group* parent = object.parent();
    if (!parent) return object.position();
    if (parent != measuredParent_) {
        measuredParent_ = parent;
        parentToContent_ = parent->contentTransform();
    }
    return parentToContent_.apply(object.position());
}

// The listener may delete the particle, so the record is not read after the broadcast.
void ParticleMotion::announceEnd(const Particle& particle, int index) {
    const Painted& object = *particle.object;
    runtime_.broadcast(kParticleKilled, {.x = object.x,
                                         .y = object.y,
                                         .rotation = object.rotation,
                                         .alpha = object.alpha,
                                         .scale = object.xScale,
                                         .xSpeed = particle.speed.x,
                                         .ySpeed = particle.speed.y,
                                         .typeName = particle.type->name,
                                         .particleIndex = index,
                                         .emitterName = particle.emitterName});
    measuredParent_ = nullptr;
}

}  // namespace wfkit
