/// A particle fountain described in JSON. Particles move in the emitter's local coordinates.
///
/// Every key is optional but `textureFileName`. A key marked * has a twin that ends in "Variance": each particle draws
/// its value within that much either way. Times are seconds; angles are degrees, clockwise from the right.
///
///     textureFileName                          picture in the resources
///     duration                                 of the emission; negative (the default) is endless
///     emissionRate, maxParticles               particles a second; most alive at once
///     particleLifespan*
///     sourceX*, sourceY*                       where a particle is born
///     angle*, speed*                           its first velocity
///     gravityX, gravityY                       units a second, each second
///     startSize*, finishSize*                  its width, in content units
///     rotation*, spin*                         its first angle; degrees a second
///     startColor, finishColor                  [red, green, blue, alpha], each 0 to 1
///     fadeIn                                   fraction of its life over which it appears
///     blendMode                                "normal" or "add"
#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/display/DisplayObject.h"

namespace engine {

class Emitter : public DisplayObject {
public:
    /// Starts emitting. Throws when the description is not valid.
    Emitter(Runtime& runtime, const Json& description);
    ~Emitter() override;

    /// Begins a new emission, or goes on after `pause`.
    virtual void start();
    /// Ends the emission; the particles live out their lives.
    virtual void stop();
    /// Freezes the emission and the particles.
    virtual void pause();

    bool isEmitting() const;
    std::size_t particleCount() const;

    std::optional<Bounds> localBounds() const override { return std::nullopt; }
    void draw(Canvas& canvas) const override;

private:
    struct Settings;
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double age = 0;
        double lifespan = 0;
        double startSize = 0;
        double finishSize = 0;
        double rotation = 0;
        double spin = 0;
    };

    void beginEmission();
    void followFrames();
    void step();
    void emit(double seconds);
    Particle newParticle();

    std::unique_ptr<const Settings> settings_;
    Random random_;
    std::vector<Particle> particles_;
    Subscription frames_;
    bool isEmitting_ = false;
    bool isPaused_ = false;
    double emissionAge_ = 0;
    /// The fraction of a particle that is due.
    double owed_ = 0;
};

}  // namespace engine
