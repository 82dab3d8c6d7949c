/// One live particle: an ordinary display object, and what the system needs in order to move it. Times are on the
/// particle clock, which stands still while the system is frozen.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/display/Shapes.h"
#include "wfkit/Core/WFMath.h"
#include "wfkit/Particles/ParticleType.h"

namespace wfkit {

struct Particle {
    /// Null once the particle is deleted.
    engine::Handle<engine::Painted> object;
    /// It stays whole for its particles even when it is deleted.
    std::shared_ptr<const ParticleType> type;

    /// Where it was before its last move.
    engine::Vec2 lastPosition;
    /// In units a millisecond.
    engine::Vec2 speed;
    /// Added to the downward speed each millisecond.
    double weight = 0;
    engine::Millis killTime{};

    // Its own opacity and scale are multiplied by what its emitter had when it was emitted.
    double alfa = 1;
    double alphaMin = 0;
    double alphaMax = 1;
    double emitterAlpha = 1;
    engine::Millis fadeOutTime{};
    double scale = 1;
    double emitterScale = 1;
    engine::Millis scaleOutTime{};

    /// The `uniqueID` of the field that it is known to be in, or 0.
    int currFXField = 0;
    bool isPhysicsParticle = false;
    /// Whether its emitter had a listener: only then is its end announced.
    bool hasListener = false;

    ParticleColor currColor;
    engine::Millis lastRandomMotion{-1000};
    double nextRandomDir = 0;
    double currRandomDir = 0;
    engine::Millis startTime{};
    std::string emitterName;
};

/// Global. The particle is still in its slot.
struct ParticleKilledEvent {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double alpha = 1;
    double scale = 1;
    double xSpeed = 0;
    double ySpeed = 0;
    std::string typeName;
    int particleIndex = 0;
    std::string emitterName;
};
inline constexpr engine::Event<ParticleKilledEvent> kParticleKilled{"particleKilled"};

/// One update of the whole system.
struct ParticleStep {
    engine::Millis now{};
    /// Since the update before, times the time scale.
    engine::Millis elapsed{};

    double millis() const { return elapsed.count(); }
    double seconds() const { return elapsed.count() * 0.001; }
    /// Whether a moment lies behind, not merely come.
    bool isPast(engine::Millis moment) const { return !engine::hasReached(moment, now); }
};

/// The unit vector of a direction in degrees clockwise from up.
inline engine::Vec2 headingVector(double degrees) {
    return {std::sin(degrees * kDegreesToRadians), -std::cos(degrees * kDegreesToRadians)};
}

/// The direction that a vector points in; the zero vector points right.
inline double headingOf(engine::Vec2 vector) {
    return std::atan2(vector.y, vector.x) * kRadiansToDegrees + 90;
}

}  // namespace wfkit
