/// A particle system that updates itself, and short ways to set one emitter going.
#pragma once

#include <gmock/gmock.h>

#include "support/engine/TestPictures.h"
#include "support/wfkit/CoreTest.h"
#include "wfkit/Particles/WFParticles.h"

namespace wfkit {

using engine::Vec2;

inline constexpr Vec2 kMiddle{240, 160};
/// One step, in milliseconds and in seconds.
inline constexpr double kStepMs = engine::kStep.count();
inline constexpr double kStepSeconds = kStepMs / 1000;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}

class ParticlesTest : public support::CoreTest {
protected:
    ParticlesTest() { reset(); }

    /// Empties the system and runs its first update, so that the next one is a whole step long.
    void reset() {
        particles.cleanUp();
        particles.createEmitter("e", {.x = kMiddle.x, .y = kMiddle.y});
        particles.startAutoUpdate();
        step();
        device.printed.clear();
    }

    /// Attaches a type "t" to the emitter "e". It is a dot unless it has another look.
    void attach(ParticleProperties properties, const AttachedTypeSettings& settings) {
        properties.imagePath = {"assets/Particles/puff.png"};
        particles.createParticleType("t", std::move(properties));
        particles.attachParticleType("e", "t", settings);
    }

    /// The particles are made, and have had their first step.
    void burst(ParticleProperties properties, double count = 1) {
        attach(std::move(properties), {.emissionRate = count});
        particles.startEmitter("e", true);
        step();
    }

    ParticleEmitter& emitter() { return *particles.getEmitter("e"); }
    Particle& particle(int index = 1) {
        engine::require(particles.getParticle(index) != nullptr, "the slot is free");
        return *particles.getParticle(index);
    }
    engine::Painted& object(int index = 1) { return *particle(index).object; }
    /// Of the live particles, from the middle of the screen.
    std::vector<Vec2> offsets() {
        std::vector<Vec2> all;
        for (int index = 1; index <= particles.getMaxParticles(); ++index) {
            if (particles.getParticle(index)) all.push_back(object(index).position() - kMiddle);
        }
        return all;
    }
    std::size_t liveCount() { return offsets().size(); }
    std::vector<std::string> takePrinted() { return std::exchange(device.printed, {}); }

    WFParticles particles{context()};
};

}  // namespace wfkit
