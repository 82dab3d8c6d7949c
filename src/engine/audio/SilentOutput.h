/// The output of a device that has none.
#pragma once

#include "engine/audio/AudioOutput.h"

namespace engine {

class SilentOutput : public AudioOutput {
public:
    std::unique_ptr<Sound::Samples> decode(const Sound&) override { return nullptr; }
    void start(int, std::shared_ptr<const Sound>, int) override {}
    void stop(int) override {}
    void setPaused(int, bool) override {}
    void setGain(int, double) override {}
    void setPitch(int, double) override {}
    void update() override {}
};

}  // namespace engine
