/*
 * Checks the stores built on the saved files: settings with their defaults, the settings database,
 * version fixtures, the store that announces its changes, and signed envelopes. Except for the
 * signing tests, they run on the whole library, which context() starts when it is needed. Ending
 * it with kill() drops unsaved changes, so a value read after that was already on disk. The store
 * tests collect notifications in a list and compare their exact order.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/engine/RecordingTracker.h"
#include "support/wfkit/LibraryTest.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Storage/WFAsyncData.h"
#include "wfkit/Storage/WFDataAuth.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Storage/WFSettingsDB.h"

namespace wfkit {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

using Settings = support::LibraryTest;

TEST_F(Settings, AStoredValueBeatsTheCallersDefaultWhichBeatsTheConfigured) {
    config.settings.defaults = {{"firstPlay", true}};
    WFSettings& settings = context().settings;
    EXPECT_EQ(settings.read("firstPlay").boolean(), true);
    // The caller's false wins over the configured true because nothing is stored yet.
    EXPECT_FALSE(settings.read("firstPlay", false));
    // Reading a default does not store it, so a default changed later still takes effect.
    EXPECT_FALSE(settings.get().contains("firstPlay"));

    settings.write("firstPlay", false);
    EXPECT_EQ(settings.read("firstPlay").boolean(), false);
    EXPECT_FALSE(settings.read("firstPlay", true));

    settings.remove("firstPlay");
    // The removal has to be on disk already, as a kill saves nothing. The configured default then
    // shows through again.
    kill();
    EXPECT_EQ(context().settings.read("firstPlay").boolean(), true);
}

TEST_F(Settings, RowsKeepTheirValuesOverTheDefaultsAndUnknownKeysAreNamed) {
    // Builds a new object each time, on the database of the current context(), so no value can
    // come from an earlier object's memory, and it still works after the restart.
    const auto open = [&] { return WFSettingsDB(context().database, device.log(), {{"it's", "on"}}, /*debug=*/true); };
    EXPECT_EQ(open().load("it's"), "on");
    open().save("it's", "'off'");
    restart();
    EXPECT_EQ(open().load("it's"), "'off'");

    // A key missing from the defaults is refused by save and by load, one message each. Pasted
    // unescaped into a query, this key would match every row, so the known row is checked again
    // afterwards.
    open().save("' OR ''='", "x");
    EXPECT_EQ(open().load("' OR ''='"), std::nullopt);
    EXPECT_EQ(device.timesPrinted("ERROR: [WFSettings DB] Key: ' OR ''=' not found. Verify config file."), 2);
    EXPECT_EQ(open().load("it's"), "'off'");
}

class Version : public support::LibraryTest {
protected:
    // Makes a fixture that records its name when run and reports the given outcome. The name is
    // captured by value because the fixture runs long after this call.
    auto step(std::string name, bool succeeds = true) {
        return [this, name, succeeds](const SavedData&) {
            steps.push_back(name);
            return succeeds;
        };
    }
    // Swaps the build settings, restarts so that they are read, and returns the general events
    // alone, dropping whatever else was tracked. Taking them also empties the tracker for the next
    // call.
    std::vector<std::string> reportsOfBuild(const std::string& buildSettings) {
        device.addResource("WFBuildSettings.json", buildSettings);
        restart();
        std::vector<std::string> reports = tracker.take();
        std::erase_if(reports, [](const std::string& call) { return !call.starts_with("event|WF-General"); });
        return reports;
    }
    // Starting the library is what runs the fixtures, so calling this both triggers the update and
    // reads its result, with 0 if no version is stored.
    int savedVersion() { return context().settings.read("WFVersionNumber", 0); }

    support::RecordingTracker& tracker = device.plugins().install(std::make_shared<support::RecordingTracker>());
    std::vector<std::string> steps;
};

TEST_F(Version, FixturesRunInOrderAndAFailedOneIsTriedAgain) {
    // A new game runs the initial setup only. Fixture 1 is skipped, and "1" never appears among
    // the steps.
    config.version = {.version = 1, .fixtures = {{1, step("1")}}, .initialSetup = {step("setup")}};
    EXPECT_EQ(savedVersion(), 1);

    config.version.version = 5;
    config.version.fixtures = {{2, step("2")}, {4, step("4 fails", false)}, {5, step("5")}};
    kill();
    // Updating from 1 to 5 runs fixture 2 and fails at 4, so the version stops at 3, just below
    // the failure, and fixture 5 has to wait.
    EXPECT_EQ(savedVersion(), 3);
    EXPECT_EQ(device.timesPrinted("failed when running fixture #4! (current version: 3)"), 1);

    // The next start goes on from 3, so 4 and 5 run and 2 is not repeated.
    config.version.fixtures[4] = step("4");
    kill();
    EXPECT_EQ(savedVersion(), 5);
    EXPECT_THAT(steps, ElementsAre("setup", "2", "4 fails", "4", "5"));

    // A configured version below the saved one is only reported, and the saved 5 stays.
    config.version.version = 2;
    kill();
    EXPECT_EQ(savedVersion(), 5);
    EXPECT_EQ(device.timesPrinted("update version is older that current version!"), 1);
}

TEST_F(Version, EachBuildIsReportedOnce) {
    EXPECT_THAT(reportsOfBuild(R"({"version": "1.0"})"), ElementsAre("event|WF-General|Install|1.0|-"));
    EXPECT_THAT(reportsOfBuild(R"({"version": "1.0"})"), IsEmpty());
    EXPECT_THAT(reportsOfBuild(R"({"version": "1.1"})"), ElementsAre("event|WF-General|Update|1.1|-"));
    // With its logged version gone, the existing game is still reported as an update, not as a new
    // install. Build settings without a version are reported as Unknown.
    context().settings.remove("kLoggedVersion");
    EXPECT_THAT(reportsOfBuild("{}"), ElementsAre("event|WF-General|Update|Unknown|-"));
}

class AsyncData : public support::LibraryTest {
protected:
    AsyncData() {
        heard_ = context().notifications.registerListener(kProfile, [this](JsonView value, std::string_view key) {
            announced_.push_back(std::string(key) + "=" + encodeJson(value.json()));
        });
    }
    WFAsyncData store(AsyncDataConfig settings = {}) {
        settings.notificationsPrefix = {"kProfile"};
        return {context().tableToDisk, context().notifications, settings};
    }
    // Empties the list, so each call returns only what was announced since the last one.
    std::vector<std::string> announced() { return std::exchange(announced_, {}); }
    Json peek() { return WFAsyncData::peekDataFile(context().tableToDisk); }

    static constexpr DataNotification kProfile{"kProfile"};

private:
    std::vector<std::string> announced_;
    engine::Subscription heard_;
};

TEST_F(AsyncData, AnnouncesChangesAndEveryWriteOverATable) {
    WFAsyncData data = store();
    // Null for an absent key and a repeated 1 are not announced. A table is announced even when it
    // is equal to the old one, and null over a stored value is announced as its removal.
    for (const Json& value : {Json(), Json(1), Json(1), Json::array(), Json::array(), Json()}) {
        data.writeLocalData("a", value);
    }
    EXPECT_THAT(announced(), ElementsAre("a=1", "a=[]", "a=[]", "a=null"));
}

TEST_F(AsyncData, AListenerMayDestroyTheStore) {
    // Each call announces at least one value and so reaches the listener that destroys the store
    // while the call is still running.
    const std::function<void(WFAsyncData&)> acts[] = {
        [](WFAsyncData& data) { data.restoreLocalData(); },
        [](WFAsyncData& data) { data.notifyAllCurrentData(); },
        [](WFAsyncData& data) { data.clearLocalDataAndSave(); },
        [](WFAsyncData& data) { data.writeLocalDataAndSave("c", 3); },
    };
    for (const auto& act : acts) {
        auto data = std::make_unique<WFAsyncData>(context().tableToDisk, context().notifications,
                                                  AsyncDataConfig{.notificationsPrefix = {"kProfile"}});
        data->writeLocalData("a", 1);
        data->writeLocalData("b", 2);
        // Puts both values on file, so that restoring has something to announce.
        data->overwriteSavedData();
        int posted = 0;
        const auto listening = context().notifications.registerListener(kProfile, [&] { ++posted, data.reset(); });
        act(*data);
        // Two values were waiting in some cases, yet only one may be posted, because the call has
        // to stop once its store is gone.
        EXPECT_EQ(posted, 1) << "case " << &act - acts;
    }
}

TEST_F(AsyncData, StaticFieldsAreAnnouncedUnderTheirNamesAndTheRestOnlySaved) {
    WFAsyncData data =
        store({.dataNotifications = {{"a", {"user", "name"}}}, .shouldNotifyNils = false, .staticFields = true});
    int underItsNames = 0;
    const auto listening =
        context().notifications.registerListener(kProfile, {"user", "name"}, [&] { ++underItsNames; });
    data.writeLocalData("a", 1);
    // Nulls are not to be announced here, so this removal goes unheard and "a=1" remains the only
    // announcement.
    data.writeLocalData("a", nullptr);
    data.writeLocalDataAndSave("unlisted", 2);
    data.writeLocalData("unlisted", 3);

    EXPECT_THAT(announced(), ElementsAre("a=1"));
    EXPECT_EQ(underItsNames, 1);
    // Only the write with 2 was saved. The later 3 stayed in memory and does not show in the file.
    EXPECT_EQ(WFAsyncData::peekDataFile(context().tableToDisk, "unlisted", kAsyncDataFileName), 2);
}

TEST_F(AsyncData, RestoringAnnouncesRemovalsFirstAndASaveFromAListenerLosesNothing) {
    WFAsyncData data = store();
    data.writeLocalData("a", 1);
    data.writeLocalData("b", 2);
    data.hibernateData();
    // Hibernating empties the memory but leaves the values on file, from where they are restored
    // below.
    EXPECT_FALSE(data.getLocalData("a").exists());
    announced();

    // Saves the whole store in the middle of the restore, when "a" is announced with its value. If
    // "b" were not back in memory by then, the save would drop it from the file.
    const auto saver = context().notifications.registerListener(kProfile, {"a"}, [&](JsonView value, std::string_view) {
        if (value.exists()) data.overwriteSavedData();
    });
    data.restoreLocalData();
    EXPECT_THAT(announced(), ElementsAre("a=null", "b=null", "a=1", "b=2"));
    EXPECT_EQ(peek(), (Json{{"a", 1}, {"b", 2}}));
}

TEST_F(AsyncData, AFailedRestoreChangesNothingAndAFailedPeekIsEmpty) {
    WFAsyncData data = store();
    data.writeLocalDataAndSave("a", 1);
    const auto lock = support::SavedFiles(device).lock("tables.db");
    // The lock makes reading fail, and the value in memory must not be cleared before the file has
    // been read.
    EXPECT_THROW(data.restoreLocalData(), StorageError);
    EXPECT_EQ(data.getLocalData("a").integer(), 1);
    EXPECT_EQ(peek(), Json::object());
}

TEST(DataAuth, SignsTheKeyFollowedByTheContents) {
    // printf 'KEY{"data":{"a":1},"options":["t"]}' | sha1sum
    const Json envelope = WFDataAuth({.key = "KEY"}).secureData({{"a", 1}}, {.types = {{"t"}}});
    EXPECT_EQ(envelope["__hash"], "972bdca89c4dc4e4229686ea658b99df5f4d4e52");
    EXPECT_FALSE(WFDataAuth({}).secureData(1)["contents"].contains("options"));
}

TEST(DataAuth, OnlyAnUnchangedEnvelopeOfTheSameKeyIsAuthentic) {
    const WFDataAuth auth({});
    // Indenting and parsing again changes the text but not the values, so the check cannot depend
    // on spacing. The 0.1 has to come back as exactly the same number.
    Json envelope = decodeJson(auth.secureData({{"coins", 5}, {"share", 0.1}}).dump(2));
    EXPECT_TRUE(auth.authenticateData(envelope).authentic);
    EXPECT_FALSE(WFDataAuth({.key = "OTHER"}).authenticateData(envelope).authentic);

    envelope["contents"]["data"]["coins"] = 500;
    EXPECT_FALSE(auth.authenticateData(envelope).authentic);
    // The data is returned even when it is not authentic, so a caller has to look at the flag
    // before using it.
    EXPECT_EQ(auth.authenticateData(envelope).data["coins"].integer(), 500);
    EXPECT_FALSE(auth.authenticateData({}).authentic);

    const WFDataAuth keyless({.key = ""});
    EXPECT_FALSE(keyless.authenticateData(keyless.secureData(1)).authentic);
}

}  // namespace
}  // namespace wfkit
