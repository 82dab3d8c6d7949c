/*
 * Tests for the sound manager, which decides whether a sound may start, on which channel, and what
 * stops or pauses it. A play request yields a channel number, or no value when it is refused, and
 * the tests follow that channel in the engine's audio or in the fake device's record of played
 * files. Music and effects have separate switches, and pauses from groups, adverts and app
 * suspension are kept apart so that ending one doesn't undo another. Time moves only when a test
 * advances it.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/device/LegacyMedia.h"
#include "support/engine/FakeAudioOutput.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Core/WFNotification.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

using testing::ElementsAre;

constexpr SoundInfo kMusic{.file = "assets/Sounds/mus_game_loop.mp3", .isBackground = true, .loops = -1};
constexpr SoundInfo kOtherMusic{
    .file = "assets/Sounds/mus_restaurant_background_loop.mp3", .isBackground = true, .loops = -1};
constexpr SoundInfo kLoop{.file = "assets/Sounds/sfx_burger_on_grill.mp3", .loops = -1};
constexpr SoundInfo kCash{.file = "assets/Sounds/sfx_cash.mp3"};
constexpr SoundInfo kStamp{.file = "assets/Sounds/sfx_stamp.mp3"};

class AudioManager : public support::LibraryTest {
protected:
    WFAudio& audio() { return context().audio; }
    // A refused play has no channel and is looked up as 0, the number playSound also gives when a
    // sound could not start.
    bool isPlaying(std::optional<int> channel) { return runtime().audio().isPlaying(channel.value_or(0)); }
};

TEST_F(AudioManager, MusicThatIsPlayingIsNotStartedAgainButEffectsOverlap) {
    const auto channel = audio().playSound(kMusic);
    // Music already running returns its existing channel, so the device sees one play. Effects
    // overlap instead: the two cash sounds share one load and stop together as 2.
    EXPECT_EQ(audio().playSound(kMusic), channel);
    EXPECT_EQ(device.timesPlayed(kMusic.file), 1);
    EXPECT_EQ(audio().stopSound(kMusic), 1);
    EXPECT_TRUE(isPlaying(audio().playSound(kMusic)));

    audio().playSound(kCash);
    audio().playSound(kCash);
    EXPECT_EQ(device.timesPrinted("will load sound file: 'assets/Sounds/sfx_cash.mp3'"), 1);
    EXPECT_EQ(audio().stopSound(kCash, true), 2);
    EXPECT_FALSE(audio().soundIsLoaded(kCash));
}

TEST_F(AudioManager, SwitchesStopTheirOwnKindAndSurviveARestart) {
    // Same file as the looping effect, so the flag alone decides which of the two survives the
    // switch.
    const SoundInfo spared{.file = kLoop.file, .loops = -1, .dontStopSoundWhenDisablingSfx = true};
    const auto music = audio().playSound(kMusic), effect = audio().playSound(kLoop), kept = audio().playSound(spared);
    audio().setEnableSfx(false);
    EXPECT_FALSE(isPlaying(effect));
    EXPECT_TRUE(isPlaying(music) && isPlaying(kept));
    audio().setEnableBgm(false);
    EXPECT_FALSE(isPlaying(music));
    audio().setEnableBgm(true);

    kill();
    // Effects were left off and music was switched back on before the restart, so each must come
    // back in its own state.
    EXPECT_EQ(audio().playSound(kCash), std::nullopt);
    EXPECT_TRUE(isPlaying(audio().playSound(kMusic)));
}

TEST_F(AudioManager, AnotherApplicationsMusicSilencesTheRunButNotTheSettings) {
    device.deviceInfo.platformName = "iPhone OS";
    device.plugins().find<support::FakeAudioOutput>()->isOtherAudioPlaying = true;
    EXPECT_FALSE(audio().getEnableBgm() || audio().getEnableSfx());
    // The default here is true, so this would fail if the temporary silence had been saved as
    // false.
    EXPECT_TRUE(context().settings.read("kWFBgmEnabled", true));
}

TEST_F(AudioManager, TheMinimumIntervalCountsFromLaunchAndFromRefusedPlays) {
    const SoundInfo rare{.file = kCash.file, .minimumInterval = 300ms};
    EXPECT_FALSE(audio().playSound(rare));
    advance(400ms);
    EXPECT_TRUE(audio().playSound(rare));
    // Advancing by exactly the interval is not enough; the extra step takes the time past it.
    advance(300ms);
    EXPECT_FALSE(audio().playSound(rare));
    step();
    audio().setEnableSfx(false);
    // This play is refused because effects are off, yet it restarts the interval. Otherwise the
    // last request would succeed, as more than 300 ms have passed since the last audible play.
    audio().playSound(rare);
    audio().setEnableSfx(true);
    EXPECT_FALSE(audio().playSound(rare));
}

TEST_F(AudioManager, VariantsTakeTurnsOrAvoidTheLastOne) {
    const SoundVariants inTurn{{kCash, kStamp, kLoop}, SoundVariants::Mode::kSequentialLoop};
    EXPECT_EQ(audio().stopSound(inTurn), std::nullopt);
    for (int play = 0; play < 4; ++play) audio().playSound(inTurn);
    // The fourth play came round to the cash sound again, so stopping the latest variant ends two
    // channels. Stopping also resets the turn: the next play is cash, not stamp.
    EXPECT_EQ(audio().stopSound(inTurn), 2);
    audio().playSound(inTurn);
    EXPECT_THAT(device.playedSounds, ElementsAre(kCash.file, kStamp.file, kLoop.file, kCash.file, kCash.file));

    device.playedSounds.clear();
    // A new SoundVariants is made for each play, so the last choice has to be remembered outside
    // the object for neighbours to differ.
    for (int play = 0; play < 20; ++play) audio().playSound(SoundVariants{{kCash, kStamp, kLoop}});
    EXPECT_EQ(std::ranges::adjacent_find(device.playedSounds), device.playedSounds.end());

    const SoundVariants tunes{{kMusic, kOtherMusic}};
    EXPECT_EQ(audio().playSound(tunes), audio().playSound(tunes));
}

TEST_F(AudioManager, TriesItsChannelsInOrderAndWarnsWhenAllAreBusy) {
    const SoundInfo fixed{.file = kLoop.file, .loops = -1, .channel = {3, 4, 5}};
    // The sound loops forever and keeps its channels busy, so the fourth request finds 3, 4 and 5
    // taken and gets 0 with a single warning.
    for (const int channel : {3, 4, 5, 0}) EXPECT_EQ(audio().playSound(fixed), channel);
    EXPECT_EQ(device.timesPrinted("WARNING: WFAudio : playSound - "), 1);
    EXPECT_EQ(audio().playSound({.file = "assets/Sounds/missing.mp3"}), 0);
}

TEST_F(AudioManager, FadesInAndOut) {
    const SoundInfo soft{.file = kLoop.file, .loops = -1, .fadein = 200ms, .fadeout = 200ms};
    const int channel = *audio().playSound(soft);
    advance(100ms);
    // Halfway through the 200 ms fade the volume is half.
    EXPECT_NEAR(runtime().audio().volume(channel), 0.5, 0.01);
    advance(200ms);
    // Nothing has stopped yet, hence 0. The channel plays on and the file stays loaded until the
    // fade-out has run, even though unloading was asked for.
    EXPECT_EQ(audio().stopSound(soft, true), 0);
    EXPECT_TRUE(isPlaying(channel) && audio().soundIsLoaded(soft));
    advance(220ms);
    EXPECT_FALSE(isPlaying(channel));
}

TEST_F(AudioManager, InterruptionsResumeOnlyWhatTheyPaused) {
    const SoundInfo kitchen[] = {kLoop};
    const auto music = audio().playSound(kMusic), grill = audio().playSound(kLoop);
    audio().pauseGroup(kitchen);

    context().notifications.notify(kWFAdsWillStartVideo);
    EXPECT_FALSE(audio().getEnableBgm() || audio().playSound(kCash));
    // Returning to the app during the advert must not bring the music back; that waits for the
    // advert to end.
    suspend();
    resume();
    EXPECT_FALSE(isPlaying(music));
    context().notifications.notify(kWFAdsDidStopVideo);
    EXPECT_TRUE(isPlaying(music));

    suspend();
    EXPECT_FALSE(isPlaying(music));
    resume();
    EXPECT_TRUE(isPlaying(music));
    // The group was paused before the suspension, so resuming the app leaves it alone.
    EXPECT_FALSE(isPlaying(grill));
    audio().resumeGroup(kitchen);
    EXPECT_TRUE(isPlaying(grill));

    suspend();
    // A pause made while the app is suspended must also outlast the resume.
    audio().pauseGroup(kitchen);
    resume();
    EXPECT_FALSE(isPlaying(grill));
}

TEST_F(AudioManager, AMutedGroupIsRefusedAndMayPlayOut) {
    const SoundInfo kitchen[] = {kLoop, kCash};
    const auto grill = audio().playSound(kLoop);
    // With true, a sound that is already playing may finish while new plays from the group are
    // refused. Without it, the second mute also stops the loop, so stopSound finds 0.
    audio().muteGroup(kitchen, true);
    EXPECT_TRUE(isPlaying(grill) && audio().playSound(kStamp));
    EXPECT_FALSE(audio().playSound(kCash));
    audio().muteGroup(kitchen);
    EXPECT_EQ(audio().stopSound(kLoop), 0);
    audio().unmuteGroup(kitchen);
    EXPECT_TRUE(audio().playSound(kCash));
}

TEST_F(AudioManager, OldAndroidPlaysEffectsThroughItsOlderPlayers) {
    struct Media final : engine::LegacyMedia {
        void newEventSound(std::string_view) override { calls.push_back("load"); }
        void playEventSound(std::string_view) override { calls.push_back("event"); }
        void playSound(std::string_view) override { calls.push_back("play"); }
        void stopSound() override { calls.push_back("stop"); }
        std::vector<std::string> calls;
    };
    device.deviceInfo.platformName = "Android";
    device.deviceInfo.platformVersion = "4.4";
    // The recorder stands in for the platform's older players. An effect is loaded and then fired
    // as an event, speech uses play and stop, and music still goes through the ordinary output.
    const Media& media = device.plugins().install(std::make_shared<Media>());

    const SoundInfo speech{.file = kStamp.file, .mediaAPIType = MediaAPIType::kSound};
    audio().playSound({.file = kCash.file, .mediaAPIType = MediaAPIType::kSfx});
    audio().playSound(speech);
    audio().stopSound(speech);
    audio().playSound(kMusic);
    EXPECT_THAT(media.calls, ElementsAre("load", "event", "play", "stop"));
    EXPECT_THAT(device.playedSounds, ElementsAre(kMusic.file));
}

}  // namespace
}  // namespace wfkit
