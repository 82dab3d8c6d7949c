/*
 * Plays the channels through OpenAL, each on a voice with a source of its own. `start` only fills
 * the source's queue, either with one decoded buffer, repeated for its loops, or with the first
 * buffers of a stream. `update` does the rest once a step: it starts what waits, refills streams
 * and clears what has ended. The voices and the decoded buffers all rely on one current context,
 * so it is made before them and shared.
 */
#include "engine/audio/OpenAlOutput.h"

#include <algorithm>
#include <array>
#include <optional>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

/// About three seconds are queued, so that music plays on through the loading of a scene.
constexpr int kStreamBuffers = 16;
// 16 buffers of 8192 frames are 131072 frames, or 2.97 seconds at 44100 Hz.
constexpr std::size_t kFramesPerBuffer = 8192;

// Headphone virtualisation would colour a mix that is meant to be heard as it is, and effect sends only take memory.
constexpr ALCint kSpeakerAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
// `render` relies on this format: two floats to a frame.
constexpr ALCint kLoopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          OpenAlOutput::kLoopbackRate,
                                          0};

// The decoder accepts only mono and stereo, so two formats are enough. OpenAL copies the samples,
// and the caller may reuse its memory.
void upload(ALuint buffer, const Mp3Decoder& decoder, std::span<const std::int16_t> samples) {
    alBufferData(buffer, decoder.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), decoder.sampleRate());
}

ALint sourceValue(ALuint source, ALenum name) {
    // A failed query writes nothing and so reads as 0.
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

struct OpenAlOutput::Context {
    explicit Context(Target target)
        : device(target == Target::kLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr),
                 alcCloseDevice) {
        require(device != nullptr, "no audio device");
        context =
            alcCreateContext(device.get(), target == Target::kLoopback ? kLoopbackAttributes : kSpeakerAttributes);
        require(context != nullptr, "the audio device cannot be used");
        // Calls such as `alGenBuffers` name no context and act on the current one, so this comes
        // before any of them.
        alcMakeContextCurrent(context);
    }
    // A context must not be current when it is destroyed, and must go before its device, which the
    // member closes after this body.
    ~Context() {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    ALCcontext* context = nullptr;
};

/// Keeps the context, because a sound may outlive its output.
struct OpenAlOutput::Buffer final : Sound::Samples {
    explicit Buffer(std::shared_ptr<Context> owner) : context(std::move(owner)) { alGenBuffers(1, &id); }
    ~Buffer() override { alDeleteBuffers(1, &id); }

    std::shared_ptr<Context> context;
    ALuint id = 0;
};

/// Keeps a source's queue full. A loop is joined inside a buffer, sample to sample.
class OpenAlOutput::Stream {
public:
    // The decoder is declared before `samples_`, whose size needs its channel count. It may throw,
    // and does so before any buffer exists.
    Stream(ALuint source, const Sound& sound, int loops)
        : source_(source), decoder_(sound.path), loopsLeft_(loops), samples_(kFramesPerBuffer * decoder_.channels()) {
        alGenBuffers(kStreamBuffers, buffers_.data());
        for (const ALuint buffer : buffers_) enqueue(buffer);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    // OpenAL refuses to delete a buffer that a source still holds, so the voice empties its source
    // first.
    ~Stream() { alDeleteBuffers(kStreamBuffers, buffers_.data()); }

    /// False once everything has been played.
    bool refill() {
        // A buffer that gets no more samples is not queued again, so the queue shrinks to nothing
        // at the end of the sound.
        for (int played = sourceValue(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            enqueue(buffer);
        }
        return sourceValue(source_, AL_BUFFERS_QUEUED) > 0;
    }

private:
    void enqueue(ALuint buffer) {
        const std::span<std::int16_t> samples(samples_);
        std::size_t filled = decoder_.read(samples);
        // A stereo sound of 5000 frames has 10000 samples, and a buffer takes 16384. With 2 loops
        // the first buffer holds 10000 + 6384 and the second 3616 + 10000, which makes three
        // plays; the third finds nothing to read.
        while (filled < samples.size() && loopsLeft_ != 0) {
            if (loopsLeft_ > 0) --loopsLeft_;
            decoder_.rewind();
            const std::size_t count = decoder_.read(samples.subspan(filled));
            // A file that gives nothing after a rewind would keep an endless loop here for ever.
            if (count == 0) loopsLeft_ = 0;
            filled += count;
        }
        if (filled == 0) return;
        upload(buffer, decoder_, samples.first(filled));
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    ALuint source_;
    Mp3Decoder decoder_;
    int loopsLeft_;
    std::vector<std::int16_t> samples_;
    std::array<ALuint, kStreamBuffers> buffers_{};
};

class OpenAlOutput::Voice {
public:
    Voice() { alGenSources(1, &source_); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() {
        stop();
        alDeleteSources(1, &source_);
    }

    void start(std::shared_ptr<const Sound> sound, int loops) {
        stop();
        // Only for a sound in one buffer. A looping source never marks buffers as processed, so a
        // stream would get no refill; it loops in `enqueue` instead.
        alSourcei(source_, AL_LOOPING, loops < 0 && !sound->isStream);
        if (sound->isStream) {
            stream_.emplace(source_, *sound, loops);
        } else {
            // Holds only for samples that came from `decode` of this class.
            const ALuint buffer = static_cast<const Buffer&>(*sound->samples).id;
            // The same buffer may be queued many times: 2 loops queue it three times, and an
            // endless one queues it once.
            for (int i = 0; i <= std::max(loops, 0); ++i) alSourceQueueBuffers(source_, 1, &buffer);
        }
        sound_ = std::move(sound);
    }

    void stop() {
        // Leaves the source in the initial state, which `update` tells from the stopped state of a
        // sound that has played out. The buffers come off next, and only then may the stream and
        // the sound delete them.
        alSourceRewind(source_);
        alSourcei(source_, AL_BUFFER, 0);
        stream_.reset();
        sound_.reset();
        isPaused_ = false;
    }

    // Resuming only clears the flag; the next `update` finds the source not playing and starts it.
    // The flag also holds back a sound paused before its first `update`.
    void setPaused(bool paused) {
        isPaused_ = paused;
        if (paused) alSourcePause(source_);
    }

    // The value stays with the source after a stop, so the next sound inherits it until it is set
    // again.
    void set(ALenum property, double value) const { alSourcef(source_, property, static_cast<float>(value)); }

    void update() {
        if (!sound_ || isPaused_) return;
        const ALint state = sourceValue(source_, AL_SOURCE_STATE);
        // A stream that stopped with more to play ran dry during a stall, and goes on.
        const bool hasMore = stream_ ? stream_->refill() : state != AL_STOPPED;
        if (!hasMore) {
            stop();
        } else if (state != AL_PLAYING) {
            // Playing a stopped source begins at the head of its queue. `refill` has already taken
            // the played buffers off, so a stream goes on where it ran dry.
            alSourcePlay(source_);
        }
    }

private:
    ALuint source_ = 0;
    std::shared_ptr<const Sound> sound_;
    std::optional<Stream> stream_;
    bool isPaused_ = false;
};

OpenAlOutput::OpenAlOutput(Target target) : context_(std::make_shared<Context>(target)) {
    for (int i = 0; i < Audio::kChannels; ++i) voices_.push_back(std::make_unique<Voice>());
}

// Defined here, where `Context` and `Voice` are complete types.
OpenAlOutput::~OpenAlOutput() = default;

// For the loopback target, which mixes only when asked: 480 frames move its sound on by that much
// and give 960 floats, left and right in turn.
std::vector<float> OpenAlOutput::render(int frames) {
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(context_->device.get(), mix.data(), frames);
    return mix;
}

std::unique_ptr<Sound::Samples> OpenAlOutput::decode(const Sound& sound) {
    Mp3Decoder decoder(sound.path);
    std::vector<std::int16_t> samples(decoder.frames() * decoder.channels());
    // The length in frames is what the file promises; a damaged one may give fewer samples, and
    // the rest would be heard as silence.
    samples.resize(decoder.read(samples));
    require(!samples.empty(), "it holds no sound");
    auto buffer = std::make_unique<Buffer>(context_);
    upload(buffer->id, decoder, samples);
    return buffer;
}

void OpenAlOutput::start(int channel, std::shared_ptr<const Sound> sound, int loops) {
    voice(channel).start(std::move(sound), loops);
}

void OpenAlOutput::stop(int channel) {
    voice(channel).stop();
}

void OpenAlOutput::setPaused(int channel, bool paused) {
    voice(channel).setPaused(paused);
}

void OpenAlOutput::setGain(int channel, double gain) {
    voice(channel).set(AL_GAIN, gain);
}

void OpenAlOutput::setPitch(int channel, double pitch) {
    voice(channel).set(AL_PITCH, pitch);
}

void OpenAlOutput::update() {
    // Idle and paused voices return at once.
    for (const auto& each : voices_) each->update();
}

}  // namespace engine
