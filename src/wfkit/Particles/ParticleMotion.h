/// The second half of an update: takes particles through one step of their lives. It lasts for one update.
#pragma once

#include <vector>

#include "wfkit/Particles/FXField.h"

namespace wfkit {

class ParticleMotion {
public:
    /// `system` holds the particles: once a listener has destroyed it, none may be touched.
    ParticleMotion(engine::Runtime& runtime, const ParticleStep& step, std::vector<engine::Handle<FXField>> fields,
                   engine::Lifetime system);

    /// False when the particle's life is over. Listeners run inside, and may have deleted it already, or the system.
    bool advance(Particle& particle, int index);

private:
    void move(Particle& particle, engine::Painted& object);
    void wander(Particle& particle);
    void wanderBody(Particle& particle, engine::Body& body);
    /// True when the interval was over and a new direction was chosen.
    bool chooseDirection(Particle& particle, double around);
    void resize(Particle& particle, engine::Painted& object) const;
    void fade(Particle& particle, engine::Painted& object) const;
    /// False when a listener deleted the particle or the system.
    bool applyFields(Particle& particle);
    void recolor(Particle& particle, engine::Painted& object) const;
    void keepInDrawArea(Particle& particle, engine::Painted& object);
    engine::Vec2 contentPosition(const engine::DisplayObject& object);
    void announceEnd(const Particle& particle, int index);

    engine::Runtime& runtime_;
    const ParticleStep step_;
    const std::vector<engine::Handle<FXField>> fields_;
    const engine::Lifetime system_;
    /// Particles mostly share their parent, whose place can change only when a listener runs.
    const engine::Group* measuredParent_ = nullptr;
    engine::Transform parentToContent_;
};

}  // namespace wfkit
