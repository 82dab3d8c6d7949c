/// Numbered channels that each play one sound. Fades, time limits and completions run on game time; without an audio
/// device everything works the same in silence.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Time.h"

namespace engine {

class AudioOutput;
class Runtime;
/// A loaded sound. A channel keeps it while it plays.
class Sound;

struct PlayOptions {
    /// 0 takes any free one.
    int channel = 0;
    /// Further repetitions; -1 is endless.
    int loops = 0;
    std::optional<Millis> duration;
    /// Called on a later step, with false when the sound was stopped before its end.
    std::function<void(bool completed)> onComplete;
};

class Audio {
public:
    /// Channels count from 1.
    static constexpr int kChannels = 32;

    explicit Audio(Runtime& runtime);
    ~Audio();

    /// An MP3 of the resources, decoded whole or as it plays. Null, after a warning, when it cannot be read.
    std::shared_ptr<Sound> loadSound(const std::string& fileName);
    std::shared_ptr<Sound> loadStream(const std::string& fileName);

    /// Plays from the start at volume and pitch 1. Gives the channel, or 0 when it is busy or none is free.
    int play(const std::shared_ptr<Sound>& sound, PlayOptions options = {});
    /// Each tells whether there was anything to do.
    bool stop(int channel);
    bool pause(int channel);
    bool resume(int channel);
    bool isPlaying(int channel) const;
    bool isPaused(int channel) const;

    /// Ends a fade. What is heard is the lower of the volume and the maximum volume, times the master volume.
    void setVolume(int channel, double volume);
    double volume(int channel) const;
    void setMaxVolume(int channel, double volume);
    void setPitch(int channel, double pitch);
    /// A fade goes on while its channel is paused.
    void fade(int channel, Millis time, double volume);
    /// Stops the channel when the fade ends.
    void fadeOut(int channel, Millis time);
    void setMasterVolume(double volume);

    /// Lets other applications' sound go on, and tells whether there is any.
    bool mixWithOtherAudio();

    void step();

private:
    struct Fade {
        double from = 0;
        double to = 0;
        Millis time{};
        Millis elapsed{};
        bool stops = false;
    };
    struct Channel {
        bool isBusy = false;
        bool isPaused = false;
        Millis startedAt{};
        /// Of the sound with its repetitions, at pitch 1; and of the time limit.
        Millis soundLeft{};
        Millis timeLeft{};
        double volume = 1;
        double maxVolume = 1;
        double pitch = 1;
        std::optional<Fade> fade;
        std::function<void(bool)> onComplete;
    };

    static bool exists(int channel) { return channel >= 1 && channel <= kChannels; }
    Channel& at(int channel) { return channels_[channel - 1]; }
    const Channel& at(int channel) const { return channels_[channel - 1]; }

    std::shared_ptr<Sound> load(const std::string& fileName, bool isStream);
    void warn(const std::string& fileName, const char* cause);
    int freeChannel() const;
    bool setPaused(int channel, bool paused);
    void applyGain(int channel);
    void advanceFade(int channel);
    void advanceSound(int channel);
    void release(int channel, bool completed);

    Runtime& runtime_;
    AudioOutput& output_;
    std::array<Channel, kChannels> channels_;
    double masterVolume_ = 1;
};

}  // namespace engine
