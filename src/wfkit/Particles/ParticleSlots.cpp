/*
 * Hands out numbered slots and frees them, shedding display objects in bulk. A slot is taken while
 * its record has a type, even if its object is gone.
 */
#include "wfkit/Particles/ParticleSlots.h"

#include <algorithm>

namespace wfkit {

Particle& ParticleSlots::add(Particle particle) {
    while (isTaken(searchFrom_)) ++searchFrom_;
    // The search stops at most one past the end, so one new record is enough.
    if (searchFrom_ > std::ssize(slots_)) slots_.emplace_back();
    highest_ = std::max(highest_, searchFrom_);
    return at(searchFrom_) = std::move(particle);
}

void ParticleSlots::release(int index) {
    if (!isTaken(index)) return;
    Particle& particle = at(index);
    released_.emplace_back(std::exchange(particle.object, {}));
    particle.type.reset();
    searchFrom_ = std::min(searchFrom_, index);
}

void ParticleSlots::removeReleased() {
    engine::DisplayObject::removeAll(released_);
    released_.clear();
}

void ParticleSlots::clear() {
    for (int index = 1; index <= highest_; ++index) release(index);
    removeReleased();
    trim();
}

void ParticleSlots::trim() {
    while (highest_ > 0 && !isTaken(highest_)) --highest_;
}

}  // namespace wfkit
