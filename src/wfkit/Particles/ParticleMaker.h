/// The first half of an update: turns what an emitter owes into particles, each with its display object, its place, its
/// start values and, for a type with a material, its body.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "wfkit/Particles/ParticleEmitter.h"

namespace wfkit {

class ParticleSlots;
struct CoreContext;

/// The caller's sprite factory. Its sprite is set to the type's `animSequence` and played.
using SpriteAPI = std::function<std::shared_ptr<engine::Sprite>(const std::string& spriteSet)>;

class ParticleMaker {
public:
    ParticleMaker(const CoreContext& context, ParticleSlots& slots);

    SpriteAPI spriteAPI;

    /// Throws when the type has no picture, or has a material while there is no physics world.
    void emit(ParticleEmitter& emitter, const ParticleEmitter::Batch& batch, engine::Millis now, double gravity);

private:
    /// Null for a frame that the sheet lacks, and without a sprite factory that is needed.
    std::shared_ptr<engine::Painted> newObject(ParticleType& type);
    std::shared_ptr<engine::Painted> newSheetObject(const ParticleType& type);
    std::shared_ptr<engine::Painted> newFileImage(ParticleType& type);
    std::shared_ptr<engine::Painted> newFactorySprite(const ParticleType& type);

    engine::Vec2 placeInShape(ParticleType& type, double direction, double radius);
    double nextPlace(ParticleType& type, double range);
    /// Places and turns the object, and gives its speed.
    engine::Vec2 launch(engine::Painted& object, ParticleType& type, const ParticleEmitter& emitter);
    Particle startValues(const ParticleType& type, const ParticleEmitter& emitter, engine::Millis now, double gravity);
    double vary(double value, double variation) { return value + random_.real() * variation; }

    const CoreContext& context_;
    engine::Random& random_;
    ParticleSlots& slots_;
};

}  // namespace wfkit
