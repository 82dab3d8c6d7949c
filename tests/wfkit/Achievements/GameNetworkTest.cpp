/*
 * Tests how the library talks to the platform's game network, which a fake stands in for. A
 * request is made through `network()`, the test decides its outcome with `platform.answer`, and
 * `platform.take` gives the requests made since the last take. `restart` and `kill` begin a new
 * run on the same device, which shows what was saved.
 */
#include <gmock/gmock.h>

#include "support/engine/FakeGameNetwork.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Achievements/WFGameNetwork.h"
#include "wfkit/Core/WFRequire.h"

namespace wfkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class GameNetwork : public support::LibraryTest {
protected:
    GameNetwork() {
        // "both" has an identifier for each network, while "google" has none for Game Center. The
        // board test depends on that gap.
        config.gameNetwork = {.leaderboards = {{"both", {"GC", "GP"}}, {"google", {.gpgsID = "GP2"}}},
                              .achievements = {{"win", {"GCwin", "GPwin"}}}};
    }

    // Looked up at each use, so that no reference is kept across a restart.
    WFGameNetwork& network() { return context().modules.oldRequire<WFGameNetwork>("wfkit.WFGameNetwork"); }
    void startFor(StoreName store) {
        config.core.store.target = store;
        restart();
        // Asking for the module creates it, so that its first request is made now and not in the
        // middle of the test.
        network();
    }

    support::FakeGameNetwork& platform = device.plugins().install(std::make_shared<support::FakeGameNetwork>());
};

TEST_F(GameNetwork, AnUnlockIsSentAgainUntilThePlatformAcceptsIt) {
    int answers = 0;
    network().unlockAchievement("unknown");
    network().unlockAchievement(
        "win", [&] { ++answers; }, true);
    // None of the three answers is a success, yet the game's callback comes, and only once. The
    // unlock stays open for the next run.
    platform.answer({.isError = true});
    platform.answer({.errorCode = 7});
    platform.answer({.isError = true});
    EXPECT_THAT(platform.take(), ElementsAre("init google", "unlock GPwin with banner", "login"));
    EXPECT_EQ(answers, 1);

    kill();
    // The unlock is sent again as "GPwin" all the same: the identifier was saved with it and is
    // not looked up anew.
    config.gameNetwork.achievements["win"].gpgsID = "changed";
    EXPECT_TRUE(network().isAchievementUnlocked("win"));
    for (int request = 0; request < 3; ++request) platform.answer();
    EXPECT_THAT(platform.take(), ElementsAre("init google", "login", "unlock GPwin with banner"));

    network().login([&] { ++answers; });
    platform.answer();
    // Already accepted, so it makes no request, and neither does the reset on this network: the
    // last list has only the login and the logout.
    network().unlockAchievement("win");
    network().resetAchievements();
    network().logout([&] { ++answers; });
    // The callback of `logout` does not come from within the call but at the next step, which
    // makes it 3.
    EXPECT_EQ(answers, 2);
    step();
    EXPECT_EQ(answers, 3);
    EXPECT_THAT(platform.take(), ElementsAre("login", "logout"));
}

TEST_F(GameNetwork, AFailedResetKeepsTheUnlocksAndSendsThemAgain) {
    startFor(StoreName::kApple);
    platform.answer();
    network().unlockAchievement("win");
    platform.answer();
    network().resetAchievements();
    // The failed reset leaves "win" unlocked, so the next run sends "unlock GCwin" by itself,
    // before the second reset.
    platform.answer({.isError = true});
    EXPECT_THAT(platform.take(), ElementsAre("init gamecenter", "unlock GCwin", "reset"));

    startFor(StoreName::kApple);
    platform.answer();
    platform.answer();
    network().resetAchievements();
    platform.answer();
    EXPECT_THAT(platform.take(), ElementsAre("init gamecenter", "unlock GCwin", "reset"));
    EXPECT_FALSE(network().isAchievementUnlocked("win"));
}

TEST_F(GameNetwork, BoardsGoByTheIdentifiersOfTheNetworkInUse) {
    // Each list covers "both" and then "google". Apple has no identifier for "google", so neither
    // its score nor its board is requested. Google opens the list of all boards whichever is asked
    // for. Amazon has no network to initialise and drops the scores.
    const std::pair<StoreName, std::vector<std::string>> cases[] = {
        {StoreName::kApple, {"init gamecenter", "score GC 5", "show board GC", "show boards"}},
        {StoreName::kGoogle, {"init google", "score GP 5", "show boards", "score GP2 5", "show boards"}},
        {StoreName::kAmazon, {"show boards", "show boards"}},
    };
    for (const auto& [store, requests] : cases) {
        startFor(store);
        for (const char* board : {"both", "google"}) {
            network().postHighScore(board, 5);
            network().showLeaderboard(board);
        }
        EXPECT_EQ(platform.take(), requests);
    }
    // A missing score is only printed, while an unknown board throws, even here where the store is
    // still Amazon and no score would be sent.
    network().postHighScore("", std::nullopt);
    EXPECT_EQ(device.timesPrinted("trying to post nil score"), 1);
    EXPECT_THAT([&] { network().postHighScore("odd", 1); },
                ThrowsMessage<engine::Error>(HasSubstr("No leaderboard was found with boardID odd")));
}

TEST_F(GameNetwork, TheSimulatorDoesNothing) {
    device.deviceInfo.environment = "simulator";
    network().login();
    network().unlockAchievement("win");
    // The same board throws in the test above; here the call returns before the board is looked
    // up.
    network().postHighScore("odd", 1);
    network().showAchievements();
    EXPECT_FALSE(network().isConnected());
    EXPECT_FALSE(network().isAchievementUnlocked("win"));
    EXPECT_THAT(platform.take(), IsEmpty());
}

}  // namespace
}  // namespace wfkit
