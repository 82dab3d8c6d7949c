/// A player's progress through restarts, crashes and damage, on the whole library and real databases.
#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/ui/Dialogs.h"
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
using testing::ElementsAre;
using testing::HasSubstr;

// SQLite's usual page size. Cuts at a multiple of it end between pages, not inside one.
constexpr std::size_t kPageSize = 4096;

class Progress : public support::LibraryTest {
protected:
    // Leaves a saved game on disk and the library stopped, so that a test can change the files
    // directly. The saved 750 coins and day 12 differ from the fallbacks of 100 coins and day 1,
    // so a reading tells whether the row was loaded or a default took its place.
    Progress() {
        config.credits = [](WFTagsManager&) { return WFCreditsConfig{{{"coins", 100}}}; };
        context().credits.setCredits("coins", 750);
        context().settings.write("day", 12);
        quit();
    }

    // Starts the library if it is stopped, as day() does. Tests therefore damage the files first,
    // then call one of these to load them, and only then look at what was kept or printed.
    double coins() { return context().credits.getCredits("coins"); }
    int day() { return context().settings.read("day", 1); }

    SavedFiles saved{device};
};

TEST_F(Progress, SurvivesTheLossOfTheMetadata) {
    // The rows are found without the metadata, so its loss costs no progress.
    std::filesystem::remove(saved.path(SavedFiles::kMetadata));
    EXPECT_EQ(coins(), 750);
    EXPECT_EQ(day(), 12);
}

TEST_F(Progress, ADamagedRowIsKeptAndReportedAndCostsNoOtherRow) {
    auto& tracker = device.plugins().install(std::make_shared<support::RecordingTracker>());
    // The JSON breaks off after the comma, so nothing in this row can be used and day() falls back
    // to 1, while the credits row beside it still loads.
    saved.setRow("WFSettingsFile.json", R"({"day":12,)");
    EXPECT_EQ(day(), 1);
    EXPECT_EQ(coins(), 750);
    EXPECT_EQ(saved.read("WFSettingsFile.json.damaged-1"), R"({"day":12,)");
    EXPECT_EQ(device.timesPrinted(saved.path("WFSettingsFile.json.damaged-1")), 1);
    EXPECT_THAT(tracker.take(), Contains("error|WFTableToDB: File 'WFSettingsFile.json' is not a JSON file."));
}

TEST_F(Progress, OneValueThatCannotBeReadCostsThatValueAlone) {
    // The cases are a number too large for a double, NaN, an infinity, a byte that is not UTF-8, a
    // second document after the first, and trailing text. Where two documents follow each other
    // the first one counts, so day is 31 and not 2.
    const std::string cases[] = {
        R"({"day":31,"volume":1e999})",     R"({"day":31,"volume":NaN})", R"({"volume":-Infinity,"day":31})",
        "{\"day\":31,\"name\":\"Bo\xff\"}", R"({"day":31}{"day":2})",     R"({"day":31} and then some)",
    };
    for (const std::string& found : cases) {
        saved.setRow("WFSettingsFile.json", found);
        saved.setRow("WFCreditsFile.json", R"({"coins":750,"gems":1e400})");
        EXPECT_EQ(day(), 31) << found;
        EXPECT_EQ(coins(), 750) << found;
        // The unreadable volume counts as absent, so the caller's default is returned, just as in
        // the cases that hold no volume at all.
        EXPECT_EQ(context().settings.read("volume", 0.5), 0.5) << found;
        EXPECT_EQ(saved.read("WFSettingsFile.json.damaged-1"), found);
        EXPECT_EQ(device.timesPrinted("'WFSettingsFile.json' holds values that cannot be read"), 1) << found;

        // Saving replaces the bad text with a clean row. The next start then finds nothing to
        // keep, which is why no second damaged file may appear.
        context().settings.write("day", 32);
        quit();
        EXPECT_EQ(day(), 32) << found;
        EXPECT_EQ(saved.read("WFSettingsFile.json.damaged-2"), std::nullopt) << found;
        // Kept files are numbered upwards, so this one has to go for the next case to find its own
        // under the suffix 1. The printed lines are cleared too, because they are counted per
        // case.
        std::filesystem::remove(saved.path("WFSettingsFile.json.damaged-1"));
        std::filesystem::remove(saved.path("WFCreditsFile.json.damaged-1"));
        device.printed.clear();
        quit();
    }
}

TEST_F(Progress, JsonOfTheWrongShapeIsKeptBeforeDefaultsReplaceIt) {
    saved.setRow("WFSettingsFile.json", "[12]");
    // All of this is valid JSON, but the coins are a string and so fall back to the configured
    // 100. The gems load as 3, and the keys read as 0 although 1e+300 fits a double.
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
    // Replacing one number with another changes no type, and the odd field in "shop" is not
    // touched, so nothing needs to be kept yet.
    context().settings.write("day", 12.5);
    EXPECT_EQ(saved.read("WFSettingsFile.json.damaged-1"), std::nullopt);

    // Puts numbers where the row has a list of strings. This is the write that would destroy the
    // found value, so a copy has to be kept before it.
    const auto saveOver = [this] { context().settings.write("shop", engine::Json{{"sizes", {1, 2}}}); };
    {
        const support::FullDisk full;
        saveOver();
    }
    // With no room for the copy the row is not overwritten either. The found value stays in the
    // database until a later save can keep it first.
    EXPECT_THAT(saved.row("WFSettingsFile.json").value(), HasSubstr("big"));
    saveOver();
    // The copy is the text as it was loaded: it still says day 12, although 12.5 has been written
    // since.
    EXPECT_EQ(saved.read("WFSettingsFile.json.damaged-1"), found);
    EXPECT_THAT(saved.row("WFSettingsFile.json").value(), HasSubstr("[1,2]"));
}

TEST_F(Progress, ADatabaseCutAnywhereIsKeptAsideAndSavingGoesOn) {
    const std::string whole = saved.read(SavedFiles::kTables).value();
    // The first cut falls inside SQLite's 100-byte header. The step of 1013 does not divide the
    // page size, so later cuts land at changing offsets within the pages.
    for (std::size_t length = 60; length < whole.size(); length += 1013) {
        SCOPED_TRACE(length);
        saved.write(SavedFiles::kTables, whole.substr(0, length));
        // The rows are on the second page, ahead of their index, so a later cut spares them all.
        const bool rowsAreWhole = length >= 2 * kPageSize;
        // Once the rows are whole both alternatives are 750, so nothing else passes. A cut at 8164
        // bytes may still give 100, but the next one, at 9177, is past the two pages of 8192 and
        // may not.
        EXPECT_THAT(coins(), testing::AnyOf(750, rowsAreWhole ? 750 : 100));
        EXPECT_EQ(saved.read("tables.db.damaged-1"), whole.substr(0, length));

        // Shows that the database now in use takes saves and can be loaded again, not just that it
        // could be read once.
        context().credits.setCredits("coins", 5);
        restart();
        EXPECT_EQ(coins(), 5);
        quit();
        std::filesystem::remove(saved.path("tables.db.damaged-1"));
    }
}

TEST_F(Progress, ARepairCutShortAnywhereIsFinishedByTheNextStart) {
    // Every row is before the cut, and the index after it.
    const std::string damaged = saved.read(SavedFiles::kTables).value().substr(0, 2 * kPageSize);
    saved.write(SavedFiles::kTables, damaged);
    // Runs one undisturbed repair. Its result supplies the bytes of the finished copy from which
    // the interrupted states below are put together.
    EXPECT_EQ(coins(), 750);
    quit();
    const std::string repaired = saved.read(SavedFiles::kTables).value();
    const std::string journal = saved.cutShortTransaction().second;

    // The files as a kill leaves them at each moment of a repair.
    const std::map<std::string, std::map<std::string, std::string>> moments = {
        {"while the copy is built",
         {{"tables.db", damaged},
          {"tables.db-repair", repaired.substr(0, kPageSize)},
          {"tables.db-repair-journal", damaged.substr(0, 512)}}},
        {"once the copy is built", {{"tables.db", damaged}, {"tables.db-repair", repaired}}},
        {"once the damaged one is kept", {{"tables.db.damaged-1", damaged}, {"tables.db-repair", repaired}}},
        // Its journal has the kept name too, but not yet lost its own, which would be rolled back into the copy.
        {"once the damaged one is kept with its journal",
         {{"tables.db.damaged-1", damaged},
          {"tables.db.damaged-1-journal", journal},
          {"tables.db-journal", journal},
          {"tables.db-repair", repaired}}},
    };
    // In the first state the copy is only one page long and cannot be used, so the repair has to
    // begin again from the damaged file. In the last two there is no tables.db at all, and the
    // finished copy has to take its place without the game being taken for lost.
    for (const auto& [moment, files] : moments) {
        SCOPED_TRACE(moment);
        for (const char* name :
             {"tables.db", "tables.db.damaged-1", "tables.db.damaged-1-journal", "tables.db-repair"}) {
            // Clears what the previous state left behind. The metadata stays, and
            // tables.db-journal needs no removal because the list of names checked below already
            // rules it out.
            std::filesystem::remove(saved.path(name));
        }
        for (const auto& [name, content] : files) saved.write(name, content);
        EXPECT_EQ(coins(), 750);
        EXPECT_EQ(day(), 12);
        quit();
        const bool hasJournal = files.contains("tables.db-journal");
        // The full list of names, so a leftover copy or a stray journal fails the test. Capitals
        // sort before small letters, which puts the metadata first.
        std::vector<std::string> names = {SavedFiles::kMetadata, "tables.db", "tables.db.damaged-1"};
        if (hasJournal) names.emplace_back("tables.db.damaged-1-journal");
        EXPECT_EQ(saved.names(), names);
        EXPECT_EQ(saved.read("tables.db.damaged-1"), damaged);
        if (hasJournal) {
            EXPECT_TRUE(saved.read("tables.db.damaged-1-journal") == journal);
        }
    }
}

TEST_F(Progress, ADatabaseKeptBesideAnEarlierOneNeverLendsItsJournalToThatOne) {
    // Records the names that each change of the saves folder touches.
    struct Names : engine::FileObserver {
        std::vector<std::string> touched;
        void changed(const engine::FileChange& change) override {
            // A rename touches two names, the old one and its target, and both are recorded. Other
            // changes have no target.
            touched.emplace_back(std::filesystem::path(change.path).filename());
            if (!change.target.empty()) touched.emplace_back(std::filesystem::path(change.target).filename());
        }
    } names;
    // Takes the first number, so the database damaged below has to be kept as number 2.
    saved.write("tables.db.damaged-1", "kept before");
    saved.write(SavedFiles::kTables, saved.read(SavedFiles::kTables).value().substr(0, 2 * kPageSize));
    // Not hot, so it stays beside the damaged database and goes with it.
    saved.write("tables.db-journal", "");
    // Set only after the test's own writes, so that the library's changes alone are recorded, and
    // taken off again before the local observer goes out of scope.
    device.fileWatcher = &names;
    EXPECT_EQ(coins(), 750);
    quit();
    device.fileWatcher = nullptr;

    // Even a second name removed again would come back with a power cut, beside the earlier kept database.
    EXPECT_THAT(names.touched, testing::Not(Contains("tables.db.damaged-1-journal")));
    EXPECT_THAT(saved.names(), ElementsAre(SavedFiles::kMetadata, "tables.db", "tables.db.damaged-1",
                                           "tables.db.damaged-2", "tables.db.damaged-2-journal"));
    EXPECT_EQ(saved.read("tables.db.damaged-1"), "kept before");
}

TEST_F(Progress, ARepairCutShortWhereNoRowCouldBeSavedIsNoLostGame) {
    // The copy of a database of which no row could be read, waiting to take its place when a kill came.
    const std::string damaged = saved.read(SavedFiles::kTables).value().substr(0, 2 * kPageSize);
    // Removes the rows but leaves the table, so what is renamed below is a sound database with
    // nothing in it.
    saved.query(SavedFiles::kTables, "DELETE FROM tabletodb");
    std::filesystem::rename(saved.path(SavedFiles::kTables), saved.path("tables.db-repair"));
    saved.write("tables.db.damaged-1", damaged);

    // There are no rows to load, so the defaults apply, but the start must finish the repair and
    // report it as one.
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(device.timesPrinted(fmt::format("WFTableToDisk: '{}' is repaired", saved.path(SavedFiles::kTables))), 1);
    // As when the same repair is not cut short: the damage was told of when it was kept.
    EXPECT_EQ(device.timesPrinted("is missing or empty"), 0);
}

TEST_F(Progress, ADatabaseAsEveryEarlierVersionMadeItIsTheGamesOwn) {
    // Each table made by the statement as the game has always given it, holding the rows saved above.
    const std::pair<const char*, std::vector<std::string>> databases[] = {
        {SavedFiles::kTables,
         {"CREATE TABLE IF NOT EXISTS tabletodb (id INTEGER PRIMARY KEY, file CHAR UNIQUE NOT NULL, content CHAR)",
          "INSERT INTO tabletodb SELECT * FROM saved.tabletodb"}},
        {SavedFiles::kMetadata,
         {"CREATE TABLE IF NOT EXISTS wftabletodiskmetadata (id INTEGER PRIMARY KEY AUTOINCREMENT, "
          "filename TEXT NOT NULL UNIQUE, usedModulePath TEXT NOT NULL)",
          "INSERT INTO wftabletodiskmetadata SELECT * FROM saved.wftabletodiskmetadata"}},
    };
    for (const auto& [name, statements] : databases) {
        // Moves the saved database away, so that opening its old name creates a new one, which the
        // statements then fill from the attached original.
        std::filesystem::rename(saved.path(name), saved.path("saved.db"));
        Database made(saved.path(name));
        made.execute("ATTACH DATABASE ? AS saved", {saved.path("saved.db")});
        for (const std::string& statement : statements) made.execute(statement);
        // Closed before the library opens the same file, and before the attached database is
        // removed.
        made.close();
        std::filesystem::remove(saved.path("saved.db"));
    }

    EXPECT_EQ(coins(), 750);
    EXPECT_EQ(day(), 12);
    context().credits.setCredits("coins", 5);
    quit();
    // No damaged copy beside the two databases means that both were accepted as they are, not
    // rebuilt.
    EXPECT_THAT(saved.names(), ElementsAre(SavedFiles::kMetadata, SavedFiles::kTables));
    EXPECT_EQ(device.timesPrinted("damaged"), 0);
}

TEST_F(Progress, ADatabaseOfAnotherSchemaIsKeptAsFoundAndItsRowsMoveToANewOne) {
    const std::string sound = saved.read(SavedFiles::kTables).value();
    // Describes all objects of a database in one text, sorted by name so that two databases can be
    // compared. The index SQLite makes for a UNIQUE column has a null statement, and without
    // ifnull the whole entry would become null and drop out of the text.
    const auto schemaOf = [&](const char* database) {
        return saved
            .query(database,
                   "SELECT group_concat(type || ' ' || name || ' ' || ifnull(sql, ''), '; ') AS objects "
                   "FROM (SELECT * FROM sqlite_master ORDER BY name)")
            .at(0)["objects"];
    };
    const SqlValue schema = schemaOf(SavedFiles::kTables);
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"another column", {"ALTER TABLE tabletodb ADD COLUMN owner CHAR"}},
        {"a view in its place",
         {"ALTER TABLE tabletodb RENAME TO hidden", "CREATE VIEW tabletodb AS SELECT * FROM hidden"}},
        {"a trigger that deletes", {"CREATE TRIGGER wipe BEFORE UPDATE ON tabletodb BEGIN DELETE FROM tabletodb; END"}},
        {"another table", {"CREATE TABLE other (id INTEGER PRIMARY KEY)"}},
    };
    for (const auto& [change, statements] : cases) {
        SCOPED_TRACE(change);
        saved.write(SavedFiles::kTables, sound);
        // Applied while the library is stopped. The result is still a healthy SQLite file, so only
        // a comparison of its schema can tell that it is not the game's own.
        for (const std::string& statement : statements) saved.query(SavedFiles::kTables, statement);
        const std::string found = saved.read(SavedFiles::kTables).value();

        EXPECT_EQ(coins(), 750);
        EXPECT_EQ(day(), 12);
        // Saving is part of the check: a trigger carried over into the new database would delete
        // the rows at the first update, and the day would be lost after the restart.
        context().credits.setCredits("coins", 5);
        restart();
        EXPECT_EQ(coins(), 5);
        EXPECT_EQ(day(), 12);
        quit();
        // Compared as a plain condition, so a failure does not print the binary contents.
        EXPECT_TRUE(saved.read("tables.db.damaged-1") == found);
        EXPECT_EQ(schemaOf(SavedFiles::kTables).text(), schema.text());
        std::filesystem::remove(saved.path("tables.db.damaged-1"));
    }

    // From here the tables are sound again and the metadata gets the foreign trigger, so coins
    // load as usual and only the metadata is kept aside.
    saved.write(SavedFiles::kTables, sound);
    saved.query(SavedFiles::kMetadata,
                "CREATE TRIGGER wipe BEFORE INSERT ON wftabletodiskmetadata BEGIN "
                "DELETE FROM wftabletodiskmetadata; END");
    const std::string metadata = saved.read(SavedFiles::kMetadata).value();
    EXPECT_EQ(coins(), 750);
    context().settings.write("new", 1);
    quit();
    EXPECT_TRUE(saved.read("WFTableToDiskMetadata.db.damaged-1") == metadata);
    EXPECT_THAT(saved.query(SavedFiles::kMetadata, "SELECT name FROM sqlite_master WHERE type = 'trigger'"),
                testing::IsEmpty());
}

TEST_F(Progress, ARepairWithoutRoomLeavesTheDamagedDatabaseToTheNextStart) {
    const std::string damaged = saved.read(SavedFiles::kTables).value().substr(0, 2 * kPageSize);
    saved.write(SavedFiles::kTables, damaged);
    {
        const support::FullDisk full;
        // The start has to fail here. Going on with defaults would put a new game in place of rows
        // that can still be read.
        EXPECT_THAT([&] { boot(); },
                    testing::ThrowsMessage<engine::Error>(HasSubstr("could not be kept aside or repaired")));
        kill();
    }
    EXPECT_EQ(device.timesPrinted("'tables.db' cannot be read (it is damaged and could not be repaired: "), 1);
    // The failed attempt leaves no half-built copy and no kept file, and the damaged database
    // keeps its exact bytes. The next start, with room on the disk, can therefore repair it in
    // full.
    EXPECT_THAT(saved.names(), ElementsAre(SavedFiles::kMetadata, "tables.db"));
    EXPECT_EQ(saved.read(SavedFiles::kTables), damaged);

    EXPECT_EQ(coins(), 750);
    EXPECT_EQ(day(), 12);
    EXPECT_EQ(saved.read("tables.db.damaged-1"), damaged);
}

TEST_F(Progress, ALinkInPlaceOfADatabaseIsNeverFollowed) {
    const engine::Files files(device.paths);
    const std::string outside = files.resolve("outside.db", engine::Directory::kTemporary);
    const std::string tables = saved.read(SavedFiles::kTables).value();
    // Each pair is the name to be replaced by a link and whether its target exists. A link to
    // nothing matters as well, because opening a database through it could create the target.
    const std::pair<std::string, bool> links[] = {
        {"tables.db", false}, {"tables.db", true}, {"tables.db-journal", false}, {"WFTableToDiskMetadata.db", false}};
    for (const auto& [link, leadsToADatabase] : links) {
        SCOPED_TRACE(fmt::format("{} {}", link, leadsToADatabase ? "to a database" : "to nothing"));
        if (leadsToADatabase) files.write("outside.db", engine::Directory::kTemporary, tables);
        std::filesystem::remove(saved.path(link));
        std::filesystem::create_symlink(outside, saved.path(link));
        const std::string refusal =
            fmt::format("'{}' is a symbolic link, which a database never follows", saved.path(link));
        // A link in place of the tables or their journal stops the start, since progress depends
        // on them.
        if (link.starts_with("tables.db")) {
            EXPECT_THAT([&] { boot(); }, testing::ThrowsMessage<engine::Error>(HasSubstr(refusal)));
        } else {
            // Only a hint is lost.
            EXPECT_EQ(coins(), 750);
        }
        EXPECT_GE(device.timesPrinted(refusal), 1);
        quit();
        // The target must keep its bytes or, if it did not exist, must not have been created.
        EXPECT_EQ(files.read("outside.db", engine::Directory::kTemporary),
                  leadsToADatabase ? std::optional(tables) : std::nullopt);

        std::filesystem::remove(outside);
        std::filesystem::remove(saved.path(link));
        // The link took the place of the real tables in some cases, so they are written back
        // before the next one.
        saved.write(SavedFiles::kTables, tables);
    }
    EXPECT_EQ(coins(), 750);
    EXPECT_EQ(device.timesPrinted("damaged"), 0);
}

TEST_F(Progress, ASavesFolderReachedThroughALinkIsUsed) {
    namespace fs = std::filesystem;
    // The folder itself a link, as to another disk; then a link above it, as a home folder often is.
    const fs::path elsewhere = fs::path(device.paths.temporary) / "elsewhere";
    fs::create_directory(elsewhere);
    fs::rename(device.paths.documents, elsewhere / "documents");
    fs::create_directory_symlink(elsewhere / "documents", device.paths.documents);
    const std::string throughParent = device.paths.temporary + "/home/documents";
    fs::create_directory_symlink(elsewhere, device.paths.temporary + "/home");

    // Grows by one with each pass: the first path loads 750 and saves 751, and the second must
    // find that 751, which shows that both lead to the same folder.
    double expected = 750;
    // The list holds copies of the two paths, so assigning to device.paths.documents in the loop
    // does not change what is iterated.
    for (const std::string& documents : {device.paths.documents, throughParent}) {
        SCOPED_TRACE(documents);
        device.paths.documents = documents;
        EXPECT_EQ(coins(), expected);
        EXPECT_EQ(day(), 12);
        context().credits.setCredits("coins", ++expected);
        quit();
    }
    EXPECT_EQ(coins(), expected);
    EXPECT_THAT(saved.names(), ElementsAre(SavedFiles::kMetadata, "tables.db"));
    EXPECT_EQ(device.timesPrinted("symbolic link"), 0);
}

TEST_F(Progress, WhatIsNoFileInPlaceOfADatabaseIsKeptAsideAndNeverWaitedFor) {
    // Losing the tables means a new game with 100 coins. Losing the metadata or having a useless
    // journal costs nothing.
    const std::pair<std::string, double> cases[] = {
        {SavedFiles::kTables, 100}, {SavedFiles::kMetadata, 750}, {"tables.db-journal", 750}};
    for (const auto& [name, coinsAfter] : cases) {
        SCOPED_TRACE(name);
        const std::string path = saved.path(name);
        const bool isDatabase = std::filesystem::exists(path);
        if (isDatabase) std::filesystem::rename(path, path + ".sound");
        // Opening a FIFO for reading normally blocks until something writes to it, so a start that
        // opened this one would hang instead of failing.
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        EXPECT_EQ(coins(), coinsAfter);
        EXPECT_EQ(device.timesPrinted(fmt::format(
                      "'{}' cannot be read (it is not a regular file) and was kept as '{}.damaged-1'", name, path)),
                  1);
        quit();
        EXPECT_TRUE(std::filesystem::is_fifo(path + ".damaged-1"));
        std::filesystem::remove(path + ".damaged-1");
        // Renaming over the path replaces the database made during this pass with the sound one.
        if (isDatabase) std::filesystem::rename(path + ".sound", path);
    }
}

TEST_F(Progress, ALostDatabaseIsReportedOnceBeforeANewGame) {
    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied);
        std::filesystem::remove(saved.path(SavedFiles::kTables));
        if (emptied) saved.write(SavedFiles::kTables, "");
        EXPECT_EQ(coins(), 100);
        EXPECT_EQ(day(), 1);
        // Printed lines add up over both passes, so one report per loss gives 1 and then 2.
        EXPECT_EQ(device.timesPrinted(fmt::format("WFTableToDisk: '{}' is missing or empty, although",
                                                  saved.path(SavedFiles::kTables))),
                  emptied ? 2 : 1);
        // Saves a game again, so that the second pass has something to lose and the final check
        // something to find.
        context().credits.setCredits("coins", 750);
        quit();
    }
    EXPECT_EQ(coins(), 750);
}

TEST_F(Progress, DamageDuringPlayLosesNothingThatIsInMemory) {
    boot();
    // Overwrites the whole file while the library runs, so nothing can be read back from it and
    // the progress exists only in memory.
    saved.write(SavedFiles::kTables, std::string(3 * kPageSize, 'x'));
    context().credits.addCredits("coins", 1);
    restart();
    EXPECT_EQ(coins(), 751);
    // The day was not changed during play, so its survival shows that the unchanged rows were
    // written from memory too.
    EXPECT_EQ(day(), 12);
    EXPECT_THAT(saved.names(), Contains("tables.db.damaged-1"));
}

TEST_F(Progress, ALockedDatabaseStopsTheStartAndIsLeftAlone) {
    {
        const auto lock = saved.lock(SavedFiles::kTables);
        // A lock passes, unlike damage. The start fails without falling back to defaults or
        // keeping anything aside, and works as soon as the lock is gone.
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
    // Saves a different row, and the coins that failed to go out have to go with it.
    context().settings.write("day", 13);
    // Unlike quit(), this does not save on the way out, so the 800 coins can only have come from
    // the save above.
    kill();
    EXPECT_EQ(coins(), 800);
}

TEST_F(Progress, ThePlayerIsToldOnceEachTimeSavingStartsToFail) {
    const auto alertShown = [&] {
        const engine::Alert* alert = runtime().dialogs().currentAlert();
        return alert ? alert->title + ": " + alert->message : "";
    };
    boot();
    {
        const auto lock = saved.lock(SavedFiles::kTables);
        context().credits.addCredits("coins", 1);
        EXPECT_THAT(alertShown(), AllOf(HasSubstr("Progress not saved"), HasSubstr("Another program")));
        answerAlert("OK");
        // The second failure in a row brings no new alert, because the player already knows.
        context().credits.addCredits("coins", 1);
        EXPECT_EQ(alertShown(), "");
    }
    // This save succeeds, which ends the first run of failures, so the next failure is announced
    // again.
    context().credits.addCredits("coins", 1);
    EXPECT_EQ(alertShown(), "");
    {
        const support::FullDisk full;
        context().credits.addCredits("coins", 1);
        context().credits.addCredits("coins", 1);
    }
    EXPECT_THAT(alertShown(), HasSubstr("The disk is full"));
    snapshot("saving-fails");
    // Two saves failed on the full disk, but answering once leaves no alert behind, so the second
    // was not queued.
    answerAlert("OK");
    EXPECT_EQ(alertShown(), "");
    quit();
    // The five additions of one coin all arrive, the failed ones included: 750 + 5.
    EXPECT_EQ(coins(), 755);
}

TEST_F(Progress, ChangesLeftForLaterAreSavedOnSuspendAndOnExit) {
    // Changes both values in memory only, to 1, 2 or 3, so each number read later tells which
    // change reached the disk.
    const auto change = [&](int value) {
        context().credits.setCredits("coins", value, Save::kLater);
        context().settings.write("day", value, Save::kLater);
    };
    change(1);
    kill();
    EXPECT_EQ(std::pair(coins(), day()), std::pair(750.0, 12));

    change(2);
    suspend();
    // Killing after the suspend rules out a save on exit as the reason that the values survive.
    kill();
    EXPECT_EQ(std::pair(coins(), day()), std::pair(2.0, 2));

    change(3);
    quit();
    EXPECT_EQ(std::pair(coins(), day()), std::pair(3.0, 3));
}

}  // namespace
}  // namespace wfkit
