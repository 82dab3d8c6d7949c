/*
 * Compares the sound files named in the audio configuration with those in the assets folder.
 */
#include <filesystem>
#include <set>

#include "game/WFConfig/WFAudioConfig.h"
#include "support/engine/EngineTest.h"

namespace game {
namespace {

using SoundCatalogue = support::EngineTest;

TEST_F(SoundCatalogue, NamesExactlyTheSoundsThatShip) {
    // The two music tracks are added by hand beside the groups. Sets ignore order and repeats, and
    // equality fails both for a name without a file and for a file without a name.
    std::set<std::string> named{std::string(kBGMGame.file), std::string(kBGMRestaurantBackground.file)};
    for (const wfkit::SoundInfo& sound : kGeneralSoundGroup) named.emplace(sound.file);
    for (const wfkit::SoundInfo& sound : kGameSoundGroup) named.emplace(sound.file);

    std::set<std::string> shipped;
    for (const auto& file : std::filesystem::directory_iterator(device.paths.resource + "/assets/Sounds")) {
        shipped.insert("assets/Sounds/" + file.path().filename().string());
    }
    EXPECT_EQ(named, shipped);
}

}  // namespace
}  // namespace game
