/// The live particles, in slots numbered from 1. A new one takes the lowest free slot, which keeps short the range that
/// an update walks. Records move only in `add`, so one may be deleted while it is being worked on.
#pragma once

#include <vector>

#include "wfkit/Particles/Particle.h"

namespace wfkit {

class ParticleSlots {
public:
    Particle& add(Particle particle);
    /// Null for a slot that is free, or whose display object was removed by someone else.
    Particle* find(int index) {
        Particle* particle = contains(index) ? &at(index) : nullptr;
        return particle && particle->object ? particle : nullptr;
    }

    /// Frees a slot. Its display object stays until `removeReleased`, since a group sheds many children far more
    /// cheaply together than one by one.
    void release(int index);
    void removeReleased();
    void clear();

    /// No slot above it is in use.
    int highest() const { return highest_; }
    /// Brings `highest` down to the last slot in use.
    void trim();

private:
    bool contains(int index) const { return index >= 1 && index <= highest_; }
    Particle& at(int index) { return slots_[index - 1]; }
    bool isTaken(int index) { return contains(index) && at(index).type; }

    std::vector<Particle> slots_;
    std::vector<engine::Handle<engine::DisplayObject>> released_;
    int highest_ = 0;
    /// No slot below it is free.
    int searchFrom_ = 1;
};

}  // namespace wfkit
