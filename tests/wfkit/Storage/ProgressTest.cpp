/// A player's progress through restarts, crashes and damage, on the whole library and real databases.
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/engine/RecordingTracker.h"
#include "support/wfkit/LibraryTest.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

using support::SavedFiles;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

constexpr std::size_t kPageSize = 4096;

class Progress : public support::LibraryTest {
protected:
    Progress() {
        config.credits = [](WFTagsManager&) { return WFCreditsConfig{{{"coins", 100}}}; };
        context().credits.setCredits("coins", 750);
        context().settings.write("day", 12);
        quit();
    }

    double coins() { return context().credits.getCredits("coins"); }
    int day() { return context().settings.read("day", 1); }

    SavedFiles saved{device};
};

TEST_F(Progress, SurvivesTheLossOfTheMetadata) {
    std::filesystem::remove(saved.path(SavedFiles::kMetadata));
    EXPECT_EQ(coins(), 750);
    EXPECT_EQ(day(), 12);
}

TEST_F(Progress, ADamagedRowIsKeptAndReportedAndCostsNoOtherRow) {
    auto& tracker = device.plugins().install(std::make_shared<support::RecordingTracker>());
    saved.setRow("WFSettingsFile.json", R"({"day":12,)");
    EXPECT_EQ(day(), 1);
    EXPECT_EQ(coins(), 750);
    EXPECT_EQ(saved.read("WFSettingsFile.json.damaged-1"), R"({"day":12,)");
    EXPECT_EQ(device.timesPrinted(saved.path("WFSettingsFile.json.damaged-1")), 1);
    EXPECT_THAT(tracker.take(), Contains("error|WFTableToDB: File 'WFSettingsFile.json' is not a JSON file."));
}

TEST_F(Progress, OneValueThatCannotBeReadCostsThatValueAlone) {
    const std::string cases[] = {
        R"({"day":31,"volume":1e999})",     R"({"day":31,"volume":NaN})", R"({"volume":-Infinity,"day":31})",
        "{\"day\":31,\"name\":\"Bo\xff\"}", R"({"day":31}{"day":2})",     R"({"day":31} and then some)",
    };
    for (const std::string& found : cases) {
        saved.setRow("WFSettingsFile.json", found);
        saved.setRow("WFCreditsFile.json", R"({"coins":750,"gems":1e400})");
        EXPECT_EQ(day(), 31) << found;
        EXPECT_EQ(coins(), 750) << found;
        EXPECT_EQ(context().settings.read("volume", 0.5), 0.5) << found;
        EXPECT_EQ(saved.read("WFSettingsFile.json.damaged-1"), found);
        EXPECT_EQ(device.timesPrinted("'WFSettingsFile.json' holds values that cannot be read"), 1) << found;

        context().settings.write("day", 32);
        quit();
        EXPECT_EQ(day(), 32) << found;
        EXPECT_EQ(saved.read("WFSettingsFile.json.damaged-2"), std::nullopt) << found;
        std::filesystem::remove(saved.path("WFSettingsFile.json.damaged-1"));
        std::filesystem::remove(saved.path("WFCreditsFile.json.damaged-1"));
        device.printed.clear();
        quit();
    }
}

TEST_F(Progress, JsonOfTheWrongShapeIsKeptBeforeDefaultsReplaceIt) {
    saved.setRow("WFSettingsFile.json", "[12]");
    saved.setRow("WFCreditsFile.json", R"({"coins":"750","gems":3,"keys":1e+300})");
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(context().credits.getCredits("gems"), 3);
    EXPECT_EQ(context().credits.getCredits("keys"), 0);
    EXPECT_EQ(saved.read("WFSettingsFile.json.damaged-1"), "[12]");
    EXPECT_EQ(saved.read("WFCreditsFile.json.damaged-1"), R"({"coins":"750","gems":3,"keys":1e+300})");
}

TEST_F(Progress, AFieldOfTheWrongTypeIsKeptWhenItIsSavedOver) {
    const std::string found = R"({"day":12,"shop":{"sizes":["big"]}})";
    saved.setRow("WFSettingsFile.json", found);
    context().settings.write("day", 12.5);
    EXPECT_EQ(saved.read("WFSettingsFile.json.damaged-1"), std::nullopt);

    const auto saveOver = [this] { context().settings.write("shop", engine::Json{{"sizes", {1, 2}}}); };
    {
        const support::FullDisk full;
        saveOver();
    }
    EXPECT_THAT(saved.row("WFSettingsFile.json").value(), HasSubstr("big"));
    saveOver();
    EXPECT_EQ(saved.read("WFSettingsFile.json.damaged-1"), found);
    EXPECT_THAT(saved.row("WFSettingsFile.json").value(), HasSubstr("[1,2]"));
}

TEST_F(Progress, ADatabaseCutAnywhereIsKeptAsideAndSavingGoesOn) {
    const std::string whole = saved.read(SavedFiles::kTables).value();
    for (std::size_t length = 60; length < whole.size(); length += 1013) {
        SCOPED_TRACE(length);
        saved.write(SavedFiles::kTables, whole.substr(0, length));
        // The rows are on the second page, ahead of their index, so a later cut spares them all.
        const bool rowsAreWhole = length >= 2 * kPageSize;
        EXPECT_THAT(coins(), testing::AnyOf(750, rowsAreWhole ? 750 : 100));
        EXPECT_EQ(saved.read("tables.db.damaged-1"), whole.substr(0, length));

        context().credits.setCredits("coins", 5);
        restart();
        EXPECT_EQ(coins(), 5);
        quit();
        std::filesystem::remove(saved.path("tables.db.damaged-1"));
    }
}

TEST_F(Progress, DamageDuringPlayLosesNothingThatIsInMemory) {
    boot();
    saved.write(SavedFiles::kTables, std::string(3 * kPageSize, 'x'));
    context().credits.addCredits("coins", 1);
    restart();
    EXPECT_EQ(coins(), 751);
    EXPECT_EQ(day(), 12);
    EXPECT_THAT(saved.names(), Contains("tables.db.damaged-1"));
}

TEST_F(Progress, ALockedDatabaseStopsTheStartAndIsLeftAlone) {
    {
        const auto lock = saved.lock(SavedFiles::kTables);
        EXPECT_THAT([&] { boot(); }, testing::ThrowsMessage<engine::Error>(AllOf(
                                         HasSubstr("'WFSettingsFile.json' cannot be read"), HasSubstr("locked"))));
        quit();
    }
    EXPECT_EQ(coins(), 750);
    EXPECT_EQ(day(), 12);
    EXPECT_EQ(device.timesPrinted("damaged"), 0);
}

TEST_F(Progress, AChangeThatCouldNotBeWrittenGoesOutWithTheNextSave) {
    boot();
    {
        const auto lock = saved.lock(SavedFiles::kTables);
        context().credits.addCredits("coins", 50);
    }
    EXPECT_EQ(device.timesPrinted("The database file is locked"), 1);
    context().settings.write("day", 13);
    kill();
    EXPECT_EQ(coins(), 800);
}

TEST_F(Progress, ChangesLeftForLaterAreSavedOnSuspendAndOnExit) {
    const auto change = [&](int value) {
        context().credits.setCredits("coins", value, Save::kLater);
        context().settings.write("day", value, Save::kLater);
    };
    change(1);
    kill();
    EXPECT_EQ(std::pair(coins(), day()), std::pair(750.0, 12));

    change(2);
    suspend();
    kill();
    EXPECT_EQ(std::pair(coins(), day()), std::pair(2.0, 2));

    change(3);
    quit();
    EXPECT_EQ(std::pair(coins(), day()), std::pair(3.0, 3));
}

}  // namespace
}  // namespace wfkit
