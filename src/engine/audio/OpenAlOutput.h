/// Sound through OpenAL: one source a channel, effects from whole buffers, music decoded a few seconds ahead. OpenAL's
/// current context belongs to the process, so there is one of these at a time.
#pragma once

#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class OpenAlOutput final : public AudioOutput {
public:
    /// With `kLoopback` nothing is heard, and `render` hands out the mix.
    enum class Target { kSpeakers, kLoopback };
    static constexpr int kLoopbackRate = 44100;

    /// Throws when there is no such device.
    explicit OpenAlOutput(Target target);
    ~OpenAlOutput() override;

    /// The next frames of a loopback output, left and right interleaved.
    std::vector<float> render(int frames);

    std::unique_ptr<Sound::Samples> decode(const Sound& sound) override;
    void start(int channel, std::shared_ptr<const Sound> sound, int loops) override;
    void stop(int channel) override;
    void setPaused(int channel, bool paused) override;
    void setGain(int channel, double gain) override;
    void setPitch(int channel, double pitch) override;
    void update() override;

private:
    struct Context;
    struct Buffer;
    class Stream;
    class Voice;

    Voice& voice(int channel) { return *voices_.at(channel - 1); }

    std::shared_ptr<Context> context_;
    std::vector<std::unique_ptr<Voice>> voices_;
};

}  // namespace engine
