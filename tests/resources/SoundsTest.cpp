// Holds the shipped sounds to what the mix takes for granted: each is heard, none reaches full scale, a one-shot
// starts and ends in silence, and a loop runs from its end into its start without a jump.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/Mp3Decoder.h"

namespace {

namespace fs = std::filesystem;

/// The files that the game plays endlessly.
const std::set<std::string> kLoops = {"mus_bunwick_menu_results_loop.mp3", "mus_game_loop.mp3",
                                      "mus_restaurant_background_loop.mp3", "sfx_customer_foot_steps_loop.mp3",
                                      "sfx_burger_on_grill.mp3"};

int level(double decibels) {
    return static_cast<int>(32768 * std::pow(10, decibels / 20));
}

fs::path soundsFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    return fs::path(programFolder.get()) / "resources" / "assets" / "Sounds";
}

struct Decoded {
    int channels;
    std::vector<std::int16_t> samples;

    int sample(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
    std::size_t frames() const { return samples.size() / channels; }
    /// The largest step of any channel from `frame` to the next, the last frame stepping to the first.
    int stepAfter(std::size_t frame) const {
        int step = 0;
        for (int channel = 0; channel < channels; ++channel) {
            step = std::max(step, std::abs(sample((frame + 1) % frames(), channel) - sample(frame, channel)));
        }
        return step;
    }
};

Decoded decode(const fs::path& path) {
    engine::Mp3Decoder decoder(path.string());
    Decoded decoded{decoder.channels(), std::vector<std::int16_t>(decoder.frames() * decoder.channels())};
    decoded.samples.resize(decoder.read(decoded.samples));
    return decoded;
}

TEST(Sounds, AreHeardWithoutClippingAndJoinTheSilenceOrThemselvesSmoothly) {
    std::set<std::string> loopsFound;
    for (const auto& entry : fs::directory_iterator(soundsFolder())) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const Decoded sound = decode(entry.path());
        ASSERT_GT(sound.frames(), 0U);
        const auto [quietest, loudest] = std::ranges::minmax(sound.samples);
        const int peak = std::max(-quietest, static_cast<int>(loudest));
        EXPECT_GT(peak, level(-30)) << "too quiet to be heard";
        EXPECT_LT(peak, level(-2)) << "too close to clipping";

        const std::size_t last = sound.frames() - 1;
        if (!kLoops.contains(name)) {
            for (int channel = 0; channel < sound.channels; ++channel) {
                EXPECT_LE(std::abs(sound.sample(0, channel)), level(-50)) << "clicks as it starts";
                EXPECT_LE(std::abs(sound.sample(last, channel)), level(-50)) << "clicks as it stops";
            }
            continue;
        }
        loopsFound.insert(name);
        // The seam may step no further than the sound does in the 20 ms on either side of it.
        const std::size_t reach = 882;
        ASSERT_GT(sound.frames(), 2 * reach);
        int steepest = 0;
        for (std::size_t frame = last - reach; frame < last; ++frame)
            steepest = std::max(steepest, sound.stepAfter(frame));
        for (std::size_t frame = 0; frame < reach; ++frame) steepest = std::max(steepest, sound.stepAfter(frame));
        EXPECT_LE(sound.stepAfter(last), steepest) << "clicks where it starts again";
    }
    EXPECT_EQ(loopsFound, kLoops);
}

}  // namespace
