/// What turns the channels of `Audio` into sound. It only obeys: which channel is busy, and when a sound or a fade
/// ends, is decided on game time by `Audio`. A device without an output is silent.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/device/Plugins.h"

namespace engine {

class Sound {
public:
    /// Whatever an output keeps for a sound, for as long as the sound is loaded.
    struct Samples {
        virtual ~Samples() = default;
    };

    std::string fileName;
    std::string path;
    bool isStream = false;
    Millis length{};
    std::unique_ptr<Samples> samples;
};

class AudioOutput : public Plugin {
public:
    static constexpr std::string_view kName = "audioOutput";

    /// Decodes a sound that is not a stream. Throws when it cannot.
    virtual std::unique_ptr<Sound::Samples> decode(const Sound& sound) = 0;

    /// Replaces what the channel was playing. Nothing is heard before the next `update`, so that the gain and pitch set
    /// meanwhile apply from the first sample. Throws when the sound cannot be played.
    virtual void start(int channel, std::shared_ptr<const Sound> sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    virtual void setGain(int channel, double gain) = 0;
    virtual void setPitch(int channel, double pitch) = 0;
    /// Once a step.
    virtual void update() = 0;

    /// Lets other applications' sound go on, and tells whether the game should keep quiet for it.
    virtual bool mixWithOtherAudio() { return false; }
};

}  // namespace engine
