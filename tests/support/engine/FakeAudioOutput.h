/// The fake device's output: silent, decodes nothing, and notes what was started.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/SilentOutput.h"

namespace support {

class FakeAudioOutput final : public engine::SilentOutput {
public:
    explicit FakeAudioOutput(std::vector<std::string>& playedSounds) : playedSounds_(playedSounds) {}

    bool isOtherAudioPlaying = false;

    void start(int, std::shared_ptr<const engine::Sound> sound, int) override {
        playedSounds_.push_back(sound->fileName);
    }
    bool mixWithOtherAudio() override { return isOtherAudioPlaying; }

private:
    std::vector<std::string>& playedSounds_;
};

}  // namespace support
