/*
 * Plays two sounds and follows them in two ways: by what the channels report and by what the mixer
 * puts out. The first tests advance game time and look at channel numbers, volumes and completion
 * callbacks. The others install a loopback output and take its samples step by step, so that
 * loudness and gaps can be measured. A stopped sound's callback comes in a later step and not
 * inside the call, so tests step once more before they look.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/audio/OpenAlOutput.h"
#include "support/engine/EngineTest.h"

namespace {

using engine::Audio;
using engine::kStep;
using engine::Millis;
using engine::OpenAlOutput;

const std::string kCash = "assets/Sounds/sfx_cash.mp3";
/// A hiss without a quiet moment, made to be looped.
const std::string kSizzle = "assets/Sounds/sfx_burger_on_grill.mp3";

class AudioChannels : public support::EngineTest {
protected:
    Audio& audio() { return runtime().audio(); }
    auto noteEnd() {
        return [this](bool completed) { ends.push_back(completed); };
    }

    std::vector<bool> ends;
};

TEST_F(AudioChannels, ASoundEndsAfterItsLengthInGameTime) {
    const auto cash = audio().loadSound(kCash);
    const struct {
        int loops;
        double pitch;
        std::optional<Millis> duration;
        Millis expected;
    } cases[] = {{0, 1, {}, cash->length}, {2, 1, {}, 3 * cash->length}, {0, 2, {}, cash->length / 2}, {-1, 2, 5s, 5s}};
    // Loops count the repeats after the first play, so 2 gives three lengths. Pitch 2 halves the
    // length, but a given duration is not scaled by it: the endless sound still ends at 5 s, and
    // that counts as completed.
    for (const auto& [loops, pitch, duration, expected] : cases) {
        ends.clear();
        const Millis start = runtime().now();
        const int channel = audio().play(cash, {.loops = loops, .duration = duration, .onComplete = noteEnd()});
        audio().setPitch(channel, pitch);
        ASSERT_TRUE(advanceUntil([&] { return !audio().isPlaying(channel); }));
        EXPECT_NEAR((runtime().now() - start).count(), expected.count(), kStep.count());
        step();
        EXPECT_EQ(ends, std::vector{true});
    }
    EXPECT_EQ(device.timesPlayed(kCash), 4);
}

TEST_F(AudioChannels, APausedSoundKeepsItsChannelAndAStoppedOneSaysSoLater) {
    const auto cash = audio().loadSound(kCash);
    ASSERT_EQ(audio().play(cash, {.channel = 3, .onComplete = noteEnd()}), 3);
    EXPECT_FALSE(audio().resume(3));
    EXPECT_TRUE(audio().pause(3));
    advance(10s);
    // A paused sound still owns channel 3, even after 10 s, so this play is refused.
    EXPECT_EQ(audio().play(cash, {.channel = 3}), 0);
    EXPECT_TRUE(audio().resume(3));
    step();
    EXPECT_TRUE(audio().stop(3));
    EXPECT_FALSE(audio().stop(3));
    EXPECT_TRUE(ends.empty());
    step();
    EXPECT_EQ(ends, std::vector{false});
}

TEST_F(AudioChannels, APlayThatCannotBePlacedGivesChannelZero) {
    const auto cash = audio().loadSound(kCash);
    EXPECT_EQ(audio().play(nullptr), 0);
    // Channels run from 1 to kChannels, and 0 stands for failure.
    for (const int channel : {-1, Audio::kChannels + 1}) EXPECT_EQ(audio().play(cash, {.channel = channel}), 0);
    for (int i = 0; i < Audio::kChannels; ++i) EXPECT_NE(audio().play(cash), 0);
    EXPECT_EQ(audio().play(cash), 0);
}

TEST_F(AudioChannels, FadesAreCappedByTheMaximumAndAFadeOutFreesEvenAPausedChannel) {
    const auto sizzle = audio().loadStream(kSizzle);
    audio().play(sizzle, {.channel = 1, .loops = -1});
    audio().setMaxVolume(1, 0.6);
    audio().setVolume(1, 0);
    audio().fade(1, 1s, 1);
    // Thirty steps are half of the second. The cap cuts the value and not the goal: the fade is at
    // 0.5 here, where a fade to 0.6 would be at 0.3.
    step(30);
    EXPECT_NEAR(audio().volume(1), 0.5, 1e-9);
    step(30);
    EXPECT_EQ(audio().volume(1), 0.6);

    audio().pause(1);
    audio().fadeOut(1, 500ms);
    // The fade goes on although the channel is paused: from 0.6, half of the 500 ms leads to 0.3.
    step(15);
    EXPECT_NEAR(audio().volume(1), 0.3, 1e-9);
    step(15);
    EXPECT_EQ(audio().play(sizzle, {.channel = 1}), 1);
    // Neither the faded volume nor the maximum of 0.6 passes to the next sound on the channel.
    EXPECT_EQ(audio().volume(1), 1);
}

TEST_F(AudioChannels, AFileThatCannotBeReadIsNamedInAWarning) {
    device.addResource("words.mp3", "These are not sounds.");
    for (const std::string name : {"words.mp3", "absent.mp3", "../outside.mp3"}) {
        EXPECT_EQ(audio().loadSound(name), nullptr);
        EXPECT_EQ(audio().loadStream(name), nullptr);
        EXPECT_EQ(device.timesPrinted(name), 2);
    }
}

class AudioMix : public AudioChannels {
protected:
    using Mix = std::vector<float>;

    /// The left speaker, while game time and the mixer keep pace.
    Mix listen(Millis time) {
        Mix left;
        for (Millis heard{}; heard < time; heard += kStep) {
            step();
            // One step's worth of frames, left and right in turn, so the even samples are the left
            // speaker.
            const Mix both = output.render(OpenAlOutput::kLoopbackRate / engine::kStepsPerSecond);
            for (std::size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
        }
        return left;
    }
    /// Once the mixer has smoothed over the last change.
    Mix listenSettled(Millis time) {
        listen(100ms);
        return listen(time);
    }

    static double loudness(const Mix& mix) {
        // The root mean square, which needs a mix that is not empty: 0.3 and -0.3 give 0.3.
        return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0) / mix.size());
    }
    static Millis longestSilence(const Mix& mix) {
        int longest = 0;
        int run = 0;
        // An audible sample sets the run back to 0: quiet, quiet, loud, quiet gives 2.
        for (const float sample : mix) longest = std::max(longest, run = std::abs(sample) < kSilence ? run + 1 : 0);
        return engine::Seconds(1.0 * longest / OpenAlOutput::kLoopbackRate);
    }

    static constexpr double kSilence = 2e-4;
    OpenAlOutput& output = device.plugins().install(std::make_shared<OpenAlOutput>(OpenAlOutput::Target::kLoopback));
};

TEST_F(AudioMix, VolumesScaleAndChannelsAddUpFromTheFirstSample) {
    const auto cash = audio().loadSound(kCash);
    const auto measure = [&](std::initializer_list<double> volumes) {
        // All sounds start before the next step, so their equal samples line up and add: 0.25 and
        // 0.5 come to 0.75 of full. Listening past the end leaves the mixer quiet for the next
        // measurement.
        for (const double volume : volumes) audio().setVolume(audio().play(cash), volume);
        return loudness(listen(cash->length + 100ms));
    };
    const double full = measure({1});
    ASSERT_GT(full, 0.005);
    EXPECT_EQ(measure({0}), 0);
    EXPECT_NEAR(measure({0.25}) / full, 0.25, 0.01);
    EXPECT_NEAR(measure({0.25, 0.5}) / full, 0.75, 0.01);
    audio().setMasterVolume(0.5);
    EXPECT_NEAR(measure({1}) / full, 0.5, 0.01);
}

TEST_F(AudioMix, LoopsJoinWithoutAGapAndThenEnd) {
    for (const auto& sizzle : {audio().loadSound(kSizzle), audio().loadStream(kSizzle)}) {
        audio().play(sizzle, {.loops = 2});
        // Loops of 2 are three plays. Listening stops 50 ms early to leave out the end, which then
        // falls into the 100 ms that listenSettled drops.
        EXPECT_LT(longestSilence(listen(3 * sizzle->length - 50ms)).count(), 1) << sizzle->isStream;
        EXPECT_LT(loudness(listenSettled(200ms)), kSilence) << sizzle->isStream;
    }
}

TEST_F(AudioMix, AnEndlessStreamPausesSurvivesAStallAndStops) {
    const int channel = audio().play(audio().loadStream(kSizzle), {.loops = -1});
    EXPECT_GT(loudness(listen(200ms)), kSilence);
    audio().pause(channel);
    EXPECT_LT(loudness(listenSettled(200ms)), kSilence);
    audio().resume(channel);
    EXPECT_LT(longestSilence(listenSettled(200ms)).count(), 1);

    // Ten seconds are mixed while game time stands still, so no step can feed the stream.
    output.render(10 * OpenAlOutput::kLoopbackRate);
    EXPECT_LT(longestSilence(listenSettled(20s)).count(), 1);
    audio().stop(channel);
    EXPECT_LT(loudness(listenSettled(200ms)), kSilence);
}

TEST_F(AudioMix, AHigherPitchEndsSooner) {
    const auto sizzle = audio().loadSound(kSizzle);
    audio().setPitch(audio().play(sizzle), 2);
    EXPECT_LT(longestSilence(listen(sizzle->length / 2 - 50ms)).count(), 1);
    EXPECT_LT(loudness(listenSettled(200ms)), kSilence);
}

}  // namespace
