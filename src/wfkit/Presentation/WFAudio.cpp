/*
 * Plays, pauses and stops sounds on the engine's channels and keeps the records that let callers
 * name a sound instead of a channel. A play passes the interval check, then the switches and muted
 * groups, then loading, then the choice of a channel. Success is noted in `channelMap_`, which
 * pausing, stopping and volume changes search by sound. Suspension and video advertisements pause
 * channels into two separate lists, so the end of one resumes what it paused itself and leaves the
 * other's channels alone.
 */
#include "wfkit/Presentation/WFAudio.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/device/LegacyMedia.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFNotification.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

constexpr std::string_view kBgmKey = "kWFBgmEnabled";
constexpr std::string_view kSfxKey = "kWFSfxEnabled";
// Compared with the major version in `legacyMediaFor`: Android 4 may use the older interface,
// Android 5 does not.
constexpr int kFirstAndroidWithFastAudio = 5;

// Muted groups are compared by their members in order, so {a, b} and {b, a} count as two different
// groups.
std::vector<SoundInfo> membersOf(SoundGroup group) {
    return {group.begin(), group.end()};
}

}  // namespace

WFAudio::WFAudio(const CoreContext& context, WFSettings& settings)
    : context_(context),
      audio_(context.runtime.audio()),
      settings_(settings),
      otherAudioIsPlaying_(context.platform.ios && audio_.mixWithOtherAudio()) {
    // Both calls read `otherAudioIsPlaying_`, which the initialiser list has set by now. It stays
    // false outside iOS.
    initEnableBgm();
    initEnableSfx();
    audio_.setMasterVolume(1);

    interruptions_.push_back(context.runtime.events().on(engine::kSystem, [this](const engine::SystemEvent& event) {
        if (event.type == engine::SystemEvent::Type::kApplicationSuspend) hold(heldForSuspend_);
        if (event.type == engine::SystemEvent::Type::kApplicationResume) release(heldForSuspend_);
    }));
    interruptions_.push_back(context.notifications.registerListener(kWFAdsWillStartVideo, [this] {
        // The flag refuses new sounds while the video runs; `hold` deals with those already
        // playing. The saved switches are not touched.
        temporarilyDisabled_ = true;
        hold(heldForVideo_);
    }));
    interruptions_.push_back(context.notifications.registerListener(kWFAdsDidStopVideo, [this] {
        temporarilyDisabled_ = false;
        release(heldForVideo_);
    }));
}

std::optional<int> WFAudio::playSound(const SoundInfo& sound, double volume, double pitch, Completion onComplete) {
    if (!passesInterval(sound.minimumInterval, lastPlayTimes_[sound])) return std::nullopt;
    return play(sound, volume, pitch, onComplete);
}

std::optional<int> WFAudio::playSound(const SoundVariants& variants, double volume, double pitch,
                                      Completion onComplete) {
    VariantState& state = variantStates_[variants];
    // Emptiness is tested first, so an empty set neither spends its interval nor reaches
    // `chooseVariant`, which divides by the number of sounds.
    if (variants.sounds.empty() || !passesInterval(variants.minimumInterval, state.lastPlayTime)) return std::nullopt;
    if (state.lastIndex) {
        // Endless music stays the choice until it is stopped.
        const SoundInfo& last = variants.sounds[*state.lastIndex];
        // This path goes through the other `playSound` and so applies the sound's own interval
        // too; the path below checks the interval of the set alone.
        if (last.isBackground && last.loops < 0) return playSound(last, volume, pitch, std::move(onComplete));
    }
    // The choice is stored before the play, so a sequence moves on even when `play` then refuses
    // the sound.
    state.lastIndex = chooseVariant(variants, state.lastIndex);
    return play(variants.sounds[*state.lastIndex], volume, pitch, onComplete);
}

// Without an interval nothing is checked or recorded. A refusal leaves the recorded time as it
// was, so hurried requests don't postpone the next play: with an interval of 100 ms and a play at
// 1000, a request at 1050 is refused, and one at 1120 is still measured from 1000 and passes.
bool WFAudio::passesInterval(const std::optional<engine::Millis>& interval, engine::Millis& lastPlayTime) const {
    if (!interval) return true;
    const engine::Millis now = context_.runtime.now();
    if (engine::hasReached(*interval, now - lastPlayTime)) return false;
    lastPlayTime = now;
    return true;
}

int WFAudio::chooseVariant(const SoundVariants& variants, std::optional<int> lastIndex) const {
    const int count = static_cast<int>(variants.sounds.size());
    // Three sounds give the indices 0, 1, 2, 0 and so on.
    if (variants.mode == SoundVariants::Mode::kSequentialLoop) return lastIndex ? (*lastIndex + 1) % count : 0;

    engine::Random& random = context_.runtime.random();
    // A single sound has to be handled here, because the draw below would have the empty range 0
    // to -1.
    if (!lastIndex || count == 1) return random.integer(0, count - 1);
    // Draws from one index fewer and steps over the last one, so no sound follows itself. With
    // four sounds and last index 1, the draws 0, 1 and 2 give 0, 2 and 3.
    const int drawn = random.integer(0, count - 2);
    return drawn >= *lastIndex ? drawn + 1 : drawn;
}

// One muted group that holds the sound is enough to refuse it, even if it also belongs to groups
// that are not muted.
bool WFAudio::isAllowed(const SoundInfo& sound) const {
    const auto holdsSound = [&](const auto& group) { return std::ranges::find(group, sound) != group.end(); };
    return (sound.isBackground ? getEnableBgm() : getEnableSfx()) && std::ranges::none_of(mutedGroups_, holdsSound);
}

std::optional<int> WFAudio::play(const SoundInfo& sound, double volume, double pitch, const Completion& onComplete) {
    if (!isAllowed(sound)) return std::nullopt;
    if (sound.isBackground) {
        // Music that is playing or paused keeps its channel, and the new volume, pitch and
        // callback are ignored; a paused track stays paused. The engine has to be asked, because
        // the map also keeps channels whose sound has ended.
        for (const int channel : channelsOf(sound)) {
            if (audio_.isPlaying(channel) || audio_.isPaused(channel)) return channel;
        }
    }

    engine::Log& log = context_.runtime.log();
    // On the older interface `loadSound` does not record a `kSound` file, so without this
    // exception its every play would log the warning.
    if (!soundIsLoaded(sound) && sound.mediaAPIType != MediaAPIType::kSound) {
        log.print(fmt::format(
            "WARNING : WFAudio : playSound - playing sound was not loaded (will load sound file: '{}')", sound.file));
    }
    loadSound(sound);

    // The older interface receives the file alone: volume, pitch and callback do not reach it, and
    // no channel is recorded.
    if (engine::LegacyMedia* media = legacyMediaFor(sound)) {
        sound.mediaAPIType == MediaAPIType::kSfx ? media->playEventSound(sound.file) : media->playSound(sound.file);
        return std::nullopt;
    }

    const int channel = startOnChannel(sound, onComplete);
    if (channel == 0) {
        log.print(fmt::format("WARNING: WFAudio : playSound - the engine cannot play '{}'", sound.file));
        return 0;
    }
    // Replaces the entry of the sound that had this channel before, so stopping that earlier sound
    // can't cut off the new one.
    channelMap_.insert_or_assign(channel, sound);
    // A fade-in starts from silence and heads for 1, under the ceiling that `setMaxVolume` sets at
    // the requested volume.
    audio_.setVolume(channel, sound.fadein ? 0 : volume);
    audio_.setMaxVolume(channel, volume);
    audio_.setPitch(channel, pitch);
    if (sound.fadein) audio_.fade(channel, *sound.fadein, 1);
    return channel;
}

int WFAudio::startOnChannel(const SoundInfo& sound, const Completion& onComplete) {
    // A sound that failed to load has no entry, and `play` reports the 0 as unplayable.
    const auto loaded = loadedSounds_.find(sound);
    if (loaded == loadedSounds_.end()) return 0;
    const auto tryChannel = [&](int channel) {
        return audio_.play(
            loaded->second,
            {.channel = channel, .loops = sound.loops, .duration = sound.duration, .onComplete = onComplete});
    };

    // The list must not be empty. A leading 0 is handed to the engine, and the channel it returns
    // is used; otherwise the listed channels are tried in order until one takes the sound. So {0,
    // 3} never tries 3, while {3, 0, 5} tries 3 and then 5.
    if (sound.channel.front() == 0) return tryChannel(0);
    for (const int channel : sound.channel) {
        if (channel != 0 && tryChannel(channel) != 0) return channel;
    }
    return 0;
}

// Callers take null as the sign to use ordinary channels. Background music gets null on every
// device.
engine::LegacyMedia* WFAudio::legacyMediaFor(const SoundInfo& sound) const {
    const bool isOldAndroid = context_.platform.android && context_.platform.majorVersion < kFirstAndroidWithFastAudio;
    if (!isOldAndroid || sound.isBackground || sound.mediaAPIType == MediaAPIType::kNone) return nullptr;
    return context_.runtime.device().plugins().find<engine::LegacyMedia>();
}

int WFAudio::stopSound(const SoundInfo& sound, bool shouldDispose) {
    if (engine::LegacyMedia* media = legacyMediaFor(sound)) {
        if (sound.mediaAPIType == MediaAPIType::kSound) media->stopSound();
        return 1;
    }
    // The sound's own fade-out time turns a plain stop into a fading one. Its channels are still
    // sounding on return, hence the 0.
    if (sound.fadeout) {
        stopWithFadeOut(sound, *sound.fadeout, shouldDispose);
        return 0;
    }
    const int stopped = stopChannels(channelsOf(sound));
    if (shouldDispose) loadedSounds_.erase(sound);
    return stopped;
}

std::optional<int> WFAudio::stopSound(const SoundVariants& variants, bool shouldDispose) {
    // Forgets the index but keeps `lastPlayTime`, so the interval of the set still holds for the
    // next play.
    const std::optional<int> lastIndex = std::exchange(variantStates_[variants].lastIndex, std::nullopt);
    return lastIndex ? std::optional(stopSound(variants.sounds[*lastIndex], shouldDispose)) : std::nullopt;
}

void WFAudio::stopWithFadeOut(const SoundInfo& sound, engine::Millis time, bool shouldDispose) {
    // There is no fade on the older interface, so the sound is stopped directly. `stopSound` tests
    // for that interface before it looks at `fadeout`, which keeps the two methods from calling
    // each other without end.
    if (legacyMediaFor(sound)) {
        stopSound(sound);
        return;
    }
    const std::vector<int> channels = channelsOf(sound);
    for (const int channel : channels) {
        audio_.fadeOut(channel, time);
        // A fading channel leaves the map at once, so later calls for this sound no longer pause,
        // resume or stop it.
        channelMap_.erase(channel);
    }
    // While channels are fading the sound stays loaded, since they are still playing it.
    if (channels.empty() && shouldDispose) loadedSounds_.erase(sound);
}

void WFAudio::pauseSound(const SoundInfo& sound) {
    pauseChannels(channelsOf(sound));
}

void WFAudio::resumeSound(const SoundInfo& sound) {
    resumeChannels(channelsOf(sound));
}

void WFAudio::setSoundVolume(const SoundInfo& sound, double volume) {
    for (const int channel : channelsOf(sound)) audio_.setVolume(channel, volume);
}

bool WFAudio::loadSound(const SoundInfo& sound) {
    if (soundIsLoaded(sound)) return false;
    engine::require(!sound.file.empty(), "ERROR : WFAudio : loadSound - sound.file not found!");
    const std::string file(sound.file);

    std::shared_ptr<engine::Sound> loaded;
    if (engine::LegacyMedia* media = legacyMediaFor(sound)) {
        // Of the older interface's sounds, just `kSfx` files are loaded ahead; others go by file
        // name when they are played.
        if (sound.mediaAPIType != MediaAPIType::kSfx) return false;
        context_.runtime.log().print("WFAudio : loading sound with old media api : " + file);
        media->newEventSound(file);
    } else {
        loaded = sound.isBackground ? audio_.loadStream(file) : audio_.loadSound(file);
        // A failure is not recorded, so the next play tries to load the file again.
        if (!loaded) return false;
    }
    // For the older interface the pointer is null, but the entry still makes `soundIsLoaded` true
    // and keeps the file from being registered twice.
    loadedSounds_.emplace(sound, std::move(loaded));
    return true;
}

void WFAudio::loadSoundGroup(SoundGroup group) {
    for (const SoundInfo& sound : group) loadSound(sound);
}

void WFAudio::pauseGroup(SoundGroup group) {
    for (const SoundInfo& sound : group) pauseSound(sound);
}

void WFAudio::resumeGroup(SoundGroup group) {
    for (const SoundInfo& sound : group) resumeSound(sound);
}

void WFAudio::stopGroup(SoundGroup group, bool shouldDispose) {
    for (const SoundInfo& sound : group) stopSound(sound, shouldDispose);
}

void WFAudio::muteGroup(SoundGroup group, bool keepPlaying) {
    mutedGroups_.insert(membersOf(group));
    // Muting by itself just refuses new plays; what is already running needs this stop.
    if (!keepPlaying) stopGroup(group);
}

void WFAudio::unmuteGroup(SoundGroup group) {
    mutedGroups_.erase(membersOf(group));
}

bool WFAudio::isGroupMuted(SoundGroup group) const {
    return mutedGroups_.contains(membersOf(group));
}

int WFAudio::stopBgm(bool shouldDispose) {
    return stopLoaded([](const SoundInfo& sound) { return sound.isBackground; }, shouldDispose);
}

int WFAudio::stopSfx(bool shouldDispose) {
    // Sounds with `dontStopSoundWhenDisablingSfx` survive a direct call as well as the switch;
    // `stopAll` does include them.
    return stopLoaded(
        [](const SoundInfo& sound) { return !sound.isBackground && !sound.dontStopSoundWhenDisablingSfx; },
        shouldDispose);
}

int WFAudio::stopAll(bool shouldDispose) {
    return stopLoaded([](const SoundInfo&) { return true; }, shouldDispose);
}

int WFAudio::stopLoaded(SoundFilter filter, bool shouldDispose) {
    // The sounds are copied out first, because `stopSound` may erase from `loadedSounds_` and
    // would invalidate the iterator of a loop over it.
    std::vector<SoundInfo> chosen;
    for (const auto& [sound, loaded] : loadedSounds_) {
        if (filter(sound)) chosen.push_back(sound);
    }
    int stopped = 0;
    for (const SoundInfo& sound : chosen) stopped += stopSound(sound, shouldDispose);
    return stopped;
}

void WFAudio::setEnableBgm(bool enabled, bool force) {
    // The new value is stored in the same step that compares the old one; an unchanged value ends
    // here without a write. `force` matters when the two differ at launch: if other audio was
    // playing, the flag is false although true may be saved, and switching off would otherwise
    // save nothing.
    if (std::exchange(isBgmEnabled_, enabled) == enabled && !force) return;
    settings_.write(kBgmKey, enabled);
    if (!enabled) stopBgm();
}

void WFAudio::setEnableSfx(bool enabled, bool force) {
    if (std::exchange(isSfxEnabled_, enabled) == enabled && !force) return;
    settings_.write(kSfxKey, enabled);
    if (!enabled) stopSfx();
}

bool WFAudio::initEnableBgm() {
    // The switch counts as on when none has been saved.
    return isBgmEnabled_ = settings_.read(kBgmKey, true) && !otherAudioIsPlaying_;
}

bool WFAudio::initEnableSfx() {
    return isSfxEnabled_ = settings_.read(kSfxKey, true) && !otherAudioIsPlaying_;
}

int WFAudio::stopChannels(std::span<const int> channels) {
    int count = 0;
    for (const int channel : channels) {
        count += audio_.stop(channel);
        // The entry goes even if the engine had nothing to stop, which also clears out channels
        // that ended by themselves.
        channelMap_.erase(channel);
    }
    return count;
}

int WFAudio::pauseChannels(std::span<const int> channels) {
    int count = 0;
    for (const int channel : channels) {
        count += audio_.pause(channel);
        // A pause that is asked for during an interruption outlasts it.
        std::erase(heldForSuspend_, channel);
        std::erase(heldForVideo_, channel);
    }
    return count;
}

int WFAudio::resumeChannels(std::span<const int> channels) {
    int count = 0;
    for (const int channel : channels) count += audio_.resume(channel);
    return count;
}

void WFAudio::pauseAllChannels() {
    pauseChannels(mappedChannels());
}

void WFAudio::resumeAllChannels() {
    resumeChannels(mappedChannels());
}

std::vector<int> WFAudio::channelsOf(const SoundInfo& sound) const {
    std::vector<int> channels = mappedChannels();
    std::erase_if(channels, [&](int channel) { return channelMap_.at(channel) != sound; });
    return channels;
}

// Gives a copy, so callers can erase from `channelMap_` while they walk through the result.
std::vector<int> WFAudio::mappedChannels() const {
    std::vector<int> channels;
    for (const auto& [channel, sound] : channelMap_) channels.push_back(channel);
    return channels;
}

void WFAudio::hold(std::vector<int>& held) {
    for (const int channel : mappedChannels()) {
        // Notes a channel just when this call paused it, so one that was already paused stays so
        // after `release`.
        if (audio_.pause(channel)) held.push_back(channel);
    }
}

void WFAudio::release(std::vector<int>& held) {
    // The list is emptied as it is handed over, so a repeated resume event finds nothing to
    // resume.
    resumeChannels(std::exchange(held, {}));
}

}  // namespace wfkit
