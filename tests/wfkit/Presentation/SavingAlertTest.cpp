/// What the player is told about the saved game, on the whole library and real databases.
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/ui/Dialogs.h"
#include "support/wfkit/LibraryTest.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace wfkit {
namespace {

using support::SavedFiles;

class SavingAlert : public support::LibraryTest {
protected:
    SavingAlert() {
        config.credits = [](WFTagsManager&) { return WFCreditsConfig{{{"coins", 100}}}; };
        context().credits.setCredits("coins", 750);
        context().tableToDisk.write({{"seen", true}}, "extra.json");
        quit();
    }

    std::string alertShown() {
        const engine::Alert* alert = runtime().dialogs().currentAlert();
        return alert ? alert->title + ": " + alert->message : "";
    }

    SavedFiles saved{device};
};

TEST_F(SavingAlert, ASavedGameThatIsGoneIsToldOnceARun) {
    constexpr const char* kLost =
        "Saved game not found: Your saved game could not be found, so a new game has started.";
    for (const bool isEmptied : {false, true}) {
        SCOPED_TRACE(isEmptied);
        std::filesystem::remove(saved.path(SavedFiles::kTables));
        if (isEmptied) saved.write(SavedFiles::kTables, "");
        EXPECT_EQ(context().credits.getCredits("coins"), 100);
        EXPECT_EQ(alertShown(), kLost);
        if (isEmptied) snapshot("saved-game-lost");
        answerAlert("OK");
        // The tables that were saved with it are lost with it, and say nothing more.
        EXPECT_TRUE(context().tableToDisk.read("extra.json").is_null());
        EXPECT_EQ(alertShown(), "");
        context().tableToDisk.write({{"seen", true}}, "extra.json");
        restart();
        EXPECT_EQ(alertShown(), "");
        quit();
    }

    // Found only once the game plays, it is told then.
    boot();
    std::filesystem::remove(saved.path(SavedFiles::kTables));
    EXPECT_TRUE(context().tableToDisk.read("extra.json").is_null());
    EXPECT_EQ(alertShown(), kLost);
}

TEST_F(SavingAlert, ANewGameOrAGameFoundSaysNothing) {
    boot();
    EXPECT_EQ(alertShown(), "");
    quit();
    for (const char* name : {SavedFiles::kTables, SavedFiles::kMetadata}) std::filesystem::remove(saved.path(name));
    boot();
    EXPECT_EQ(alertShown(), "");
}

}  // namespace
}  // namespace wfkit
