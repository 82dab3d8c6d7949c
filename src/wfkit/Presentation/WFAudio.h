/// The one sound manager. It knows which channel plays which record, obeys the player's two saved switches, and holds
/// what is playing while the application is suspended or a video advertisement runs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Subscription.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Presentation/SoundInfo.h"

namespace engine {
class Audio;
class LegacyMedia;
class Sound;
}  // namespace engine

namespace wfkit {

class WFSettings;

class WFAudio {
public:
    /// Gets false when the sound was stopped before its end.
    using Completion = std::function<void(bool completed)>;

    WFAudio(const CoreContext& context, WFSettings& settings);
    WFAudio(const WFAudio&) = delete;
    WFAudio& operator=(const WFAudio&) = delete;

    /// Gives the channel, 0 when the engine cannot play it, and nothing when the play was refused or took no channel.
    /// Music that is playing already goes on.
    std::optional<int> playSound(const SoundInfo& sound, double volume = 1, double pitch = 1,
                                 Completion onComplete = {});
    std::optional<int> playSound(const SoundVariants& variants, double volume = 1, double pitch = 1,
                                 Completion onComplete = {});
    /// Every stop gives the number of channels it stopped; one that fades out is not counted. A disposed sound is
    /// loaded again by its next play.
    int stopSound(const SoundInfo& sound, bool shouldDispose = false);
    /// Stops the variant that was played last, and starts the choice afresh. Nothing when none was played.
    std::optional<int> stopSound(const SoundVariants& variants, bool shouldDispose = false);
    void stopWithFadeOut(const SoundInfo& sound, engine::Millis time, bool shouldDispose = false);
    void pauseSound(const SoundInfo& sound);
    void resumeSound(const SoundInfo& sound);
    void setSoundVolume(const SoundInfo& sound, double volume);
    /// Whether this call loaded it.
    bool loadSound(const SoundInfo& sound);
    bool soundIsLoaded(const SoundInfo& sound) const { return loadedSounds_.contains(sound); }

    void loadSoundGroup(SoundGroup group);
    void pauseGroup(SoundGroup group);
    void resumeGroup(SoundGroup group);
    void stopGroup(SoundGroup group, bool shouldDispose = false);
    /// The sounds of a muted group are refused.
    void muteGroup(SoundGroup group, bool keepPlaying = false);
    void unmuteGroup(SoundGroup group);
    bool isGroupMuted(SoundGroup group) const;

    int stopBgm(bool shouldDispose = false);
    int stopSfx(bool shouldDispose = false);
    int stopAll(bool shouldDispose = false);

    /// Both are false during a video advertisement.
    bool getEnableBgm() const { return isBgmEnabled_ && !temporarilyDisabled_; }
    bool getEnableSfx() const { return isSfxEnabled_ && !temporarilyDisabled_; }
    /// Both save the switch. Switching off stops its sounds; switching on plays nothing.
    void setEnableBgm(bool enabled, bool force = false);
    void setEnableSfx(bool enabled, bool force = false);
    /// Both read the saved switch, which counts as off if another application was playing at launch.
    bool initEnableBgm();
    bool initEnableSfx();

    /// Each gives the number of channels on which there was something to do.
    int stopChannels(std::span<const int> channels);
    int pauseChannels(std::span<const int> channels);
    int resumeChannels(std::span<const int> channels);
    void pauseAllChannels();
    void resumeAllChannels();

private:
    using SoundFilter = bool (*)(const SoundInfo&);
    struct VariantState {
        std::optional<int> lastIndex;
        engine::Millis lastPlayTime{};
    };

    bool passesInterval(const std::optional<engine::Millis>& interval, engine::Millis& lastPlayTime) const;
    int chooseVariant(const SoundVariants& variants, std::optional<int> lastIndex) const;
    bool isAllowed(const SoundInfo& sound) const;
    std::optional<int> play(const SoundInfo& sound, double volume, double pitch, const Completion& onComplete);
    int startOnChannel(const SoundInfo& sound, const Completion& onComplete);
    /// Null unless this device plays the sound through its older media interface.
    engine::LegacyMedia* legacyMediaFor(const SoundInfo& sound) const;
    std::vector<int> channelsOf(const SoundInfo& sound) const;
    std::vector<int> mappedChannels() const;
    int stopLoaded(SoundFilter filter, bool shouldDispose);
    /// Pauses what is playing and notes it in `held`, for `release` to resume.
    void hold(std::vector<int>& held);
    void release(std::vector<int>& held);

    const CoreContext& context_;
    engine::Audio& audio_;
    WFSettings& settings_;
    /// Null for one that the older media interface holds.
    std::map<SoundInfo, std::shared_ptr<engine::Sound>> loadedSounds_;
    /// What was last played on each channel; it may have ended by itself since.
    std::map<int, SoundInfo> channelMap_;
    std::map<SoundInfo, engine::Millis> lastPlayTimes_;
    std::map<SoundVariants, VariantState> variantStates_;
    std::set<std::vector<SoundInfo>> mutedGroups_;
    std::vector<int> heldForSuspend_;
    std::vector<int> heldForVideo_;
    bool otherAudioIsPlaying_ = false;
    bool isBgmEnabled_ = true;
    bool isSfxEnabled_ = true;
    bool temporarilyDisabled_ = false;
    engine::Subscriptions interruptions_;
};

}  // namespace wfkit
