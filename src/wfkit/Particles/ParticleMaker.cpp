/*
 * Turns a batch of owed particles into launched records. `emit` builds a display object from the
 * type's picture source, dresses it, draws its start values, places it, inserts it into a parent
 * and files the record in a slot; a body comes last. Places are worked out in the coordinates of
 * the emitter's parent and converted only for a type with a draw parent of its own. The type is
 * written to on the way: it keeps loaded pictures and the last emission step, which emitters
 * holding the same type therefore share.
 */
#include "wfkit/Particles/ParticleMaker.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Particles/ParticleSlots.h"

namespace wfkit {

using engine::Painted;
using engine::Vec2;

namespace {

constexpr double kFullCircle = 360;

[[noreturn]] void failForLackOf(std::string_view what, const ParticleType& type) {
    throw engine::Error("ERROR : WFParticles - particle type '" + type.name + "' has no " + std::string(what));
}

void dress(Painted& object, const ParticleType& type) {
    object.blendMode = type.blendMode;
    object.fillColor = type.colorStart.toFill();
    if (type.tapListener) object.on(engine::kTap, object, type.tapListener);
    if (type.touchListener) object.on(engine::kTouch, object, type.touchListener);
}

// The object's position is still in the emitter parent's coordinates here, so for another parent
// it goes through content coordinates first. Rotation and scale are not converted.
void insert(const std::shared_ptr<Painted>& object, engine::Group& emitterParent, const ParticleType& type) {
    engine::Group* drawParent = type.drawParent.get();
    if (drawParent) object->setPosition(drawParent->contentToLocal(emitterParent.localToContent(object->position())));
    (drawParent ? *drawParent : emitterParent).insert(object);
}

void configure(engine::Body& body, const ParticlePhysicsProperties& properties) {
    if (properties.bodyType) body.setType(*properties.bodyType);
    if (properties.isBodyActive) body.setActive(*properties.isBodyActive);
    if (properties.isSensor) body.setSensor(*properties.isSensor);
    if (properties.isBullet) body.setBullet(*properties.isBullet);
    if (properties.isFixedRotation) body.setFixedRotation(*properties.isFixedRotation);
    if (properties.isSleepingAllowed) body.setSleepingAllowed(*properties.isSleepingAllowed);
    if (properties.gravityScale) body.setGravityScale(*properties.gravityScale);
    if (properties.linearDamping) body.setLinearDamping(*properties.linearDamping);
    if (properties.angularDamping) body.setAngularDamping(*properties.angularDamping);
}

// The object must already be in its parent and the record in its slot. The flag makes
// `ParticleMotion` leave place and scale alone.
void addBody(Particle& particle, engine::Physics& physics) {
    const ParticleType& type = *particle.type;
    engine::Body& body = physics.addBody(*particle.object, engine::BodyType::kDynamic, {*type.physicsMaterial});
    particle.isPhysicsParticle = true;
    // Speeds are kept per millisecond and the body takes them per second: 0.2 becomes 200.
    body.setLinearVelocity(particle.speed * 1000);
    body.setAngularVelocity(type.rotationChange);
    // Applied last, so a given `bodyType` replaces the dynamic one; what is not given stays as the
    // body was created.
    if (type.physicsProperties) configure(body, *type.physicsProperties);
}

}  // namespace

ParticleMaker::ParticleMaker(const CoreContext& context, ParticleSlots& slots)
    : context_(context), random_(context.runtime.random()), slots_(slots) {}

void ParticleMaker::emit(ParticleEmitter& emitter, const ParticleEmitter::Batch& batch, engine::Millis now,
                         double gravity) {
    // The batch shares ownership of the type, which therefore outlives a factory that detaches it.
    ParticleType& type = *batch.type;
    for (std::size_t made = 0; made < batch.count; ++made) {
        const std::shared_ptr<Painted> object = newObject(type);
        // The sprite factory may have done anything.
        if (emitter.isRemoved() || !emitter.parent()) return;
        // A particle without an object is dropped but still counts: a batch of 5 with 2 failures
        // gives 3.
        if (!object) continue;

        if (!type.sounds.empty()) context_.runtime.audio().play(random_.pick(type.sounds), type.soundProps);
        dress(*object, type);

        Particle particle = startValues(type, emitter, now, gravity);
        particle.object = object;
        particle.type = batch.type;
        particle.speed = launch(*object, type, emitter);
        particle.lastPosition = object->position();
        // Read after `launch`, which sets the rotation. Wandering starts from this angle, not from
        // the direction of flight.
        particle.nextRandomDir = particle.currRandomDir = object->rotation;

        insert(object, *emitter.parent(), type);
        // The reference is good only until the next `add`, which may move the records.
        Particle& added = slots_.add(std::move(particle));
        if (type.physicsMaterial) addBody(added, context_.runtime.physics());
    }
}

// The first source that is set wins: sheet, text, sprite set, then image files.
std::shared_ptr<Painted> ParticleMaker::newObject(ParticleType& type) {
    std::shared_ptr<Painted> object;
    if (type.imageSheet) {
        object = newSheetObject(type);
    } else if (type.text) {
        object = std::make_shared<engine::Text>(
            context_.runtime, engine::TextOptions{.text = *type.text, .font = type.font, .fontSize = type.fontSize});
        object->fillColor = type.textColor.toFill();
    } else if (type.spriteSet) {
        // Leaves early, so a factory's sprite keeps its own anchor.
        return newFactorySprite(type);
    } else {
        object = newFileImage(type);
    }
    if (object) object->setAnchor({type.xReference, type.yReference});
    return object;
}

// An animation takes precedence over single frames, of which one is picked at random. A type with
// neither throws.
std::shared_ptr<Painted> ParticleMaker::newSheetObject(const ParticleType& type) {
    if (!type.animationInfo.empty()) {
        auto sprite = context_.sheets.newSprite(*type.imageSheet, type.animationInfo);
        sprite->play();
        return sprite;
    }
    if (type.frames.empty()) failForLackOf("frames", type);
    return std::visit([&](const auto& frame) { return context_.sheets.imageFromImageSheet(*type.imageSheet, frame); },
                      random_.pick(type.frames));
}

std::shared_ptr<Painted> ParticleMaker::newFileImage(ParticleType& type) {
    if (type.imagePath.empty()) failForLackOf("imagePath", type);
    const std::string& path = random_.pick(type.imagePath);
    // Each path is loaded once for the type. The entry is tested for null, so a load that threw is
    // tried again next time.
    auto& picture = type.pictures[path];
    if (!picture) picture = engine::ImageSheet::whole(context_.runtime.textures().load(path));

    auto image = std::make_shared<engine::Image>(context_.runtime, picture, 1);
    image->setSize({type.imageWidth, type.imageHeight});
    return image;
}

// Without a factory the notice is printed for each particle asked for, and `emit` skips the null.
std::shared_ptr<Painted> ParticleMaker::newFactorySprite(const ParticleType& type) {
    if (!spriteAPI) {
        const std::string rule(56, '-');
        engine::Log& log = context_.runtime.log();
        log.print(rule);
        log.print("!!! Particles.Update(): SPRITE API NOT SET! USE UseSpriteAPI() TO SET A REFERENCE!");
        log.print(rule);
        return nullptr;
    }
    // A copy, since the factory may replace itself.
    auto sprite = SpriteAPI(spriteAPI)(*type.spriteSet);
    if (!sprite) return nullptr;
    if (!type.animSequence.empty()) sprite->setSequence(type.animSequence);
    sprite->play();
    return sprite;
}

// Gives an offset from the origin. A line lies across the direction and is centred on the origin:
// with radius 50, place 20 lies 30 along `direction - 90`, and place 100 lies 50 the other way.
Vec2 ParticleMaker::placeInShape(ParticleType& type, double direction, double radius) {
    switch (type.emissionShape) {
        case EmissionShape::kPoint: break;
        case EmissionShape::kLine: return headingVector(direction - 90) * (radius - nextPlace(type, 2 * radius));
        case EmissionShape::kRing: return headingVector(nextPlace(type, kFullCircle)) * radius;
        case EmissionShape::kDisc: {
            const Vec2 outwards = headingVector(nextPlace(type, kFullCircle));
            // The distance is drawn evenly, so particles crowd towards the centre. A step governs
            // only the angle.
            return outwards * vary(0, radius);
        }
    }
    return {};
}

// Returns the stored place and stores the next one. Range 100 with step 30 gives 0, 30, 60, 90 and
// then 0 again; without a step the place is random.
double ParticleMaker::nextPlace(ParticleType& type, double range) {
    if (!type.emissionStep) return vary(0, range);
    const double next = type.lastEmissionStep + *type.emissionStep;
    return std::exchange(type.lastEmissionStep, next > range ? 0 : next);
}

Vec2 ParticleMaker::launch(Painted& object, ParticleType& type, const ParticleEmitter& emitter) {
    auto [point, direction] = emitter.pickOrigin();
    object.setPosition(point + placeInShape(type, direction, type.emissionRadius * emitter.scale()) +
                       Vec2{type.xOffset, type.yOffset} * emitter.scale());

    // Either value replaces the direction, so the particle also flies that way: an object at
    // heading 90 from the point gets 90 for false and -90 for true.
    if (type.faceEmitter.has_value()) {
        direction = object.rotation = headingOf(object.position() - point) - (*type.faceEmitter ? 180 : 0);
    } else {
        object.rotation =
            type.rotationStart + std::ceil(vary(0, type.rotationVariation)) + (type.useEmitterRotation ? direction : 0);
    }

    // The variation is centred on the direction: 90 with a variation of 40 gives 70 to 110.
    const Vec2 way =
        headingVector(vary(direction + type.directionStart - type.directionVariation / 2, type.directionVariation));
    // The axes draw their speeds separately, so a velocity variation bends the heading as well.
    // The division turns units per second into units per millisecond.
    return Vec2{way.x * vary(type.velocityStart, type.velocityVariation),
                way.y * vary(type.velocityStart, type.velocityVariation)} /
           1000;
}

// Variations only add to their base: opacity 0.5 with variation 0.2 starts between 0.5 and 0.7.
// The emitter's scale and opacity are copied, and motion reads these copies rather than the
// emitter.
Particle ParticleMaker::startValues(const ParticleType& type, const ParticleEmitter& emitter, engine::Millis now,
                                    double gravity) {
    return {
        .weight = vary(type.weight, type.weightVariation) / 1000 * gravity,
        .killTime = now + type.lifeTime,
        .alfa = vary(type.alphaStart, type.alphaVariation),
        .alphaMin = vary(type.alphaMin, type.alphaMinVariation),
        .alphaMax = vary(type.alphaMax, type.alphaMaxVariation),
        .emitterAlpha = emitter.alpha,
        .fadeOutTime = now + type.fadeOutDelay,
        .scale = vary(type.scaleStart, type.scaleVariation),
        .emitterScale = emitter.scale(),
        .scaleOutTime = now + type.scaleOutDelay,
        .hasListener = emitter.hasListener(),
        .currColor = type.colorStart,
        .startTime = now,
        .emitterName = emitter.name,
    };
}

}  // namespace wfkit
