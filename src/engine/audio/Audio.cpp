/*
 * Keeps the state of the channels on game time and tells the output what to do. `play` claims a
 * channel and notes how much of the sound and of its time limit is left; `step` counts both down,
 * moves the fades and then updates the output. The output never reports an end: `release` frees
 * the channel when the count runs out and posts the listener for a later step. Volume, maximum and
 * master volume meet in `applyGain`, which must follow a change to any of them. Channel numbers
 * from callers go through `exists` before `at`, which does not check.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Runtime.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/SilentOutput.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {
namespace {

// Stays infinite whatever is subtracted, so endless sounds need no case of their own in the
// countdown.
constexpr Millis kEndless{std::numeric_limits<double>::infinity()};
/// Sums of steps miss a whole number of milliseconds by a rounding error.
constexpr Millis kTolerance{1e-6};
// Above zero, so that the time left of a sound always shrinks. At this pitch one second of it
// lasts 100.
constexpr double kLowestPitch = 0.01;

// Installs a silent output when there is none, so that the rest need not ask whether one exists.
AudioOutput& outputOf(Plugins& plugins) {
    if (auto* output = plugins.find<AudioOutput>()) return *output;
    return plugins.install(std::make_shared<SilentOutput>());
}

// The comparison is false for NaN as well, which so becomes 0.
double toUnitRange(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0.0;
}

}  // namespace

Audio::Audio(Runtime& runtime) : runtime_(runtime), output_(outputOf(runtime.device().plugins())) {}

// The output belongs to the device's plugins, so it has to be silenced here. Listeners still
// waiting are not called.
Audio::~Audio() {
    for (int channel = 1; channel <= kChannels; ++channel) output_.stop(channel);
}

std::shared_ptr<Sound> Audio::loadSound(const std::string& fileName) {
    return load(fileName, false);
}

std::shared_ptr<Sound> Audio::loadStream(const std::string& fileName) {
    return load(fileName, true);
}

std::shared_ptr<Sound> Audio::load(const std::string& fileName, bool isStream) {
    try {
        auto sound = std::make_shared<Sound>();
        sound->fileName = fileName;
        sound->path = runtime_.files().resolve(fileName, Directory::kResource);
        sound->isStream = isStream;
        // Opened for streams too, so an unreadable file fails at loading and the length is known:
        // 441000 frames at 44100 Hz are 10 seconds.
        const Mp3Decoder decoder(sound->path);
        sound->length = Seconds(static_cast<double>(decoder.frames()) / decoder.sampleRate());
        if (!isStream) sound->samples = output_.decode(*sound);
        return sound;
    } catch (const Error& error) {
        warn(fileName, error.what());
        return nullptr;
    }
}

void Audio::warn(const std::string& fileName, const char* cause) {
    runtime_.log().print("WARNING : Audio - cannot read '" + fileName + "': " + cause);
}

int Audio::play(const std::shared_ptr<Sound>& sound, PlayOptions options) {
    // With every channel busy this is 0, which `exists` refuses.
    const int channel = options.channel == 0 ? freeChannel() : options.channel;
    if (!sound || !exists(channel) || at(channel).isBusy) return 0;
    try {
        // Before the channel is claimed, so that a failure leaves it free.
        output_.start(channel, sound, options.loops);
    } catch (const Error& error) {
        warn(sound->fileName, error.what());
        return 0;
    }
    // Replaces the whole state, so a volume, maximum, pitch or fade set before `play` is lost. A
    // sound of 2 seconds with 2 loops has 6 seconds left.
    at(channel) = {.isBusy = true,
                   .startedAt = runtime_.now(),
                   .soundLeft = options.loops < 0 ? kEndless : sound->length * (options.loops + 1.0),
                   .timeLeft = options.duration.value_or(kEndless),
                   .onComplete = std::move(options.onComplete)};
    applyGain(channel);
    output_.setPitch(channel, 1);
    return channel;
}

/// From the top, because callers that name a channel name a low one.
int Audio::freeChannel() const {
    int channel = kChannels;
    while (channel > 0 && at(channel).isBusy) --channel;
    return channel;
}

bool Audio::stop(int channel) {
    if (!exists(channel) || !at(channel).isBusy) return false;
    output_.stop(channel);
    release(channel, false);
    return true;
}

bool Audio::pause(int channel) {
    return isPlaying(channel) && setPaused(channel, true);
}

bool Audio::resume(int channel) {
    return isPaused(channel) && setPaused(channel, false);
}

bool Audio::setPaused(int channel, bool paused) {
    at(channel).isPaused = paused;
    output_.setPaused(channel, paused);
    return true;
}

bool Audio::isPlaying(int channel) const {
    return exists(channel) && at(channel).isBusy && !at(channel).isPaused;
}

// Needs no look at `isBusy`: only a playing channel can be paused, and `release` clears the flag.
bool Audio::isPaused(int channel) const {
    return exists(channel) && at(channel).isPaused;
}

void Audio::setVolume(int channel, double volume) {
    if (!exists(channel)) return;
    // Otherwise the next step of the fade would overwrite the new volume.
    at(channel).fade.reset();
    at(channel).volume = toUnitRange(volume);
    applyGain(channel);
}

double Audio::volume(int channel) const {
    return exists(channel) ? std::min(at(channel).volume, at(channel).maxVolume) : 0;
}

void Audio::setMaxVolume(int channel, double volume) {
    if (!exists(channel)) return;
    at(channel).maxVolume = toUnitRange(volume);
    applyGain(channel);
}

void Audio::setPitch(int channel, double pitch) {
    if (!exists(channel)) return;
    at(channel).pitch = std::max(kLowestPitch, pitch);
    output_.setPitch(channel, at(channel).pitch);
}

void Audio::fade(int channel, Millis time, double volume) {
    if (!exists(channel)) return;
    // Begins at the capped volume, so that a fade under a low maximum starts to be heard at once.
    at(channel).fade = Fade{.from = this->volume(channel), .to = toUnitRange(volume), .time = time};
}

void Audio::fadeOut(int channel, Millis time) {
    if (!exists(channel)) return;
    at(channel).fade = Fade{.from = volume(channel), .to = 0, .time = time, .stops = true};
}

void Audio::setMasterVolume(double volume) {
    masterVolume_ = toUnitRange(volume);
    for (int channel = 1; channel <= kChannels; ++channel) applyGain(channel);
}

void Audio::applyGain(int channel) {
    output_.setGain(channel, volume(channel) * masterVolume_);
}

bool Audio::mixWithOtherAudio() {
    return output_.mixWithOtherAudio();
}

void Audio::step() {
    for (int channel = 1; channel <= kChannels; ++channel) {
        // A sound started earlier in this same step has not played yet, so nothing is taken off.
        if (at(channel).startedAt == runtime_.now()) continue;
        // Before the sound, because a fade out may stop the channel, which must then not complete
        // as well.
        if (at(channel).fade) advanceFade(channel);
        if (isPlaying(channel)) advanceSound(channel);
    }
    output_.update();
}

void Audio::advanceFade(int channel) {
    at(channel).fade->elapsed += kStep;
    // A copy, because `stops` is still needed after the fade has been reset.
    const Fade fade = *at(channel).fade;
    const bool isOver = fade.elapsed + kTolerance >= fade.time;
    // A fade from 1 to 0 over 1000 ms is at 0.75 after 250. One of no length is over at its first
    // step, so it never divides by zero.
    at(channel).volume = isOver ? fade.to : std::lerp(fade.from, fade.to, fade.elapsed / fade.time);
    applyGain(channel);
    if (!isOver) return;
    at(channel).fade.reset();
    if (fade.stops) stop(channel);
}

void Audio::advanceSound(int channel) {
    Channel& state = at(channel);
    // Pitch 2 uses up a sound of 10 seconds in 5, while the time limit ignores pitch.
    state.soundLeft -= kStep * state.pitch;
    state.timeLeft -= kStep;
    if (state.soundLeft <= kTolerance) {
        // The output runs a little behind game time; it is left to play its last samples.
        release(channel, true);
    } else if (state.timeLeft <= kTolerance) {
        // A sound cut by its time limit counts as completed.
        output_.stop(channel);
        release(channel, true);
    }
}

void Audio::release(int channel, bool completed) {
    Channel& state = at(channel);
    state.isBusy = false;
    state.isPaused = false;
    state.fade.reset();
    // Emptied before the post, so a listener is called once at most. When it runs, the channel is
    // already free for another `play`.
    if (auto listener = std::exchange(state.onComplete, nullptr)) {
        runtime_.post(Lifetime::forever(), [listener = std::move(listener), completed] { listener(completed); });
    }
}

}  // namespace engine
