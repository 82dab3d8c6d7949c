/*
 * Drives a storage that keeps JSON tables as rows of a database, with plain files as a second
 * backend and a metadata database that records which backend wrote a name last. A test acts
 * through the storage or one backend, then looks at the same files from outside to tell what
 * reached the disk from what is only held in memory. Faults come from guard objects, such as a
 * full disk or a lock, that last until their scope ends, so the place of a brace decides which
 * saves fail. Damaged content has to end up under a numbered name beside the original, and the log
 * is checked for how often each problem was told.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "support/wfkit/SavedFiles.h"
#include "wfkit/Storage/WFTableToDB.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace wfkit {
namespace {

using engine::Directory;
using engine::Json;
using support::SavedFiles;
using testing::ElementsAre;
using testing::IsEmpty;

// The two values differ in one number, so a failed check tells at once whether the older or the
// newer save came back.
const Json kOld = {{"coins", 1}};
const Json kNew = {{"coins", 2}};

class TableToDisk : public testing::Test {
protected:
    // Takes the first row only, so it has a clear meaning just while a single name is recorded.
    // With no row at all, at(0) throws and the test fails.
    std::optional<std::string> recordedPath() {
        return saved.query(SavedFiles::kMetadata, "SELECT * FROM wftabletodiskmetadata").at(0)["usedModulePath"].text();
    }

    // Each member is built from ones declared above it, so the order of these lines has to stay:
    // the device first, then what works on its paths and log, then the storage.
    support::FakeDevice device;
    SavedFiles saved{device};
    engine::Files files{device.paths};
    ErrorHits errors{device.log()};
    WFTableToDisk storage{files, errors};
    // The file backend inside the storage, called directly where a test wants its own result and
    // not the choice between backends.
    WFTableToFile& plain = storage.tableToFile();
};

TEST_F(TableToDisk, TablesAreRowsThatKeepTheirIds) {
    EXPECT_TRUE(storage.read("a.json").is_null());
    storage.write(kOld, "a.json");
    // A name that differs only in case needs its own row. Written between the two saves of a.json,
    // it also exposes a delete and insert: the row would then come back with id 3 instead of 1.
    storage.write(Json::array(), "A.json");
    storage.write(kNew, "a.json");

    EXPECT_THAT(saved.names(), ElementsAre("WFTableToDiskMetadata.db", "tables.db"));
    const std::vector<SqlRow> rows = saved.query(SavedFiles::kTables, "SELECT * FROM tabletodb");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0].columns,
                ElementsAre(testing::Pair("id", SqlValue(1)), testing::Pair("file", SqlValue("a.json")),
                            testing::Pair("content", SqlValue(R"({"coins":2})"))));
    EXPECT_EQ(recordedPath(), "wfkit.WFTableToDB");
    EXPECT_EQ(storage.read("A.json"), Json::array());
    // The directory is part of what is looked up, so a name saved in the default one is absent
    // here.
    EXPECT_TRUE(storage.read("a.json", Directory::kTemporary).is_null());
    EXPECT_THAT(device.printed, IsEmpty());
}

TEST_F(TableToDisk, AnOldPlainFileServesUntilTheFirstWrite) {
    saved.write("a.json", kOld.dump());
    EXPECT_EQ(storage.read("a.json"), kOld);
    EXPECT_THAT(device.printed,
                ElementsAre("WFTableToDisk: fallback for 'a.json' found with module 'wfkit.WFTableToFile'"));

    storage.write(kNew, "a.json");
    EXPECT_EQ(storage.read("a.json"), kNew);
    // The old file stays as it was, although from now on the row answers.
    EXPECT_EQ(saved.read("a.json"), kOld.dump());
}

TEST_F(TableToDisk, TheBackendThatWroteLastIsAskedFirst) {
    storage.write(kOld, "a.json");
    // A second storage over the same files, whose simulator defaults pick the plain file. The row
    // still holds 1 coin and the file now holds 2, so only the recorded backend can lead the first
    // storage to the newer value.
    WFTableToDisk(files, errors, WFTableToDiskConfig::defaults(/*simulator=*/true)).write(kNew, "a.json");
    EXPECT_EQ(recordedPath(), "wfkit.WFTableToFile");
    EXPECT_EQ(storage.read("a.json"), kNew);
}

TEST_F(TableToDisk, WithoutUsableMetadataThePrimaryBeatsAStaleFallback) {
    saved.write("a.json", kOld.dump());
    storage.write(kNew, "a.json");

    // The record now names something that is no backend. The stale file holds 1 coin and the row
    // 2, so each read below shows that the row is asked before the file.
    saved.query(SavedFiles::kMetadata, "UPDATE wftabletodiskmetadata SET usedModulePath = 'wfkit.WFDebug'");
    EXPECT_EQ(storage.read("a.json"), kNew);
    EXPECT_THAT(device.printed, ElementsAre("WFTableToDiskMetadata: Invalid module for 'a.json': wfkit.WFDebug"));
    {
        // While the lock is held the metadata cannot be used, and the read still has to succeed.
        const auto lock = saved.lock(SavedFiles::kMetadata);
        EXPECT_EQ(storage.read("a.json"), kNew);
    }
    saved.write(SavedFiles::kMetadata, "not a database at all");
    EXPECT_EQ(storage.read("a.json"), kNew);
    // The unreadable metadata is kept under a new name before anything takes its place.
    EXPECT_EQ(saved.read("WFTableToDiskMetadata.db.damaged-1"), "not a database at all");

    std::filesystem::remove(saved.path(SavedFiles::kMetadata));
    EXPECT_EQ(storage.read("a.json"), kNew);
}

TEST_F(TableToDisk, EachDamagedContentIsKeptOnceBeforeTheFallbackIsUsed) {
    saved.write("a.json", kOld.dump());
    storage.write(kNew, "a.json");
    // The first two texts are the same broken JSON, and the third is valid JSON but no table.
    // Three reads therefore leave two kept copies, not three.
    for (const char* damaged : {R"({"coins":)", R"({"coins":)", "12"}) {
        saved.setRow("a.json", damaged);
        EXPECT_EQ(storage.read("a.json"), kOld);
    }
    EXPECT_EQ(saved.read("a.json.damaged-1"), R"({"coins":)");
    EXPECT_EQ(saved.read("a.json.damaged-2"), "12");
    // Equal damage is kept once but reported at each read.
    EXPECT_EQ(device.timesPrinted("WFTableToDB: File 'a.json' is not a JSON file."), 3);
    EXPECT_EQ(device.timesPrinted("read for 'a.json' failed with saved module 'wfkit.WFTableToDB'"), 3);
}

TEST_F(TableToDisk, APlainFileLosesOnlyTheValuesThatCannotBeRead) {
    // The number is too large for a double. It alone becomes null, its neighbour survives, and the
    // full text is kept aside because the result has lost something.
    saved.write("a.json", R"({"coins":2,"gems":1e999})");
    EXPECT_EQ(storage.read("a.json"), Json::parse(R"({"coins":2,"gems":null})"));
    EXPECT_EQ(saved.read("a.json.damaged-1"), R"({"coins":2,"gems":1e999})");
    EXPECT_EQ(device.timesPrinted("WFTableToFile: File 'a.json' holds values that cannot be read"), 1);
    device.addResource("b.json", R"({"coins":2,"gems":1e999})");
    // A resource with the same content is refused as a whole, with no partial result.
    EXPECT_TRUE(storage.read("b.json", Directory::kResource).is_null());
}

TEST_F(TableToDisk, DamageThatCannotBeKeptAsideIsNeverTakenForNothingSaved) {
    storage.write(kOld, "a.json");
    saved.setRow("a.json", R"({"coins":)");
    const support::FullDisk fullDisk;
    // A null here would read as nothing saved, and the caller could then save defaults over
    // content that may still be worth rescuing. The read has to throw instead.
    EXPECT_THROW(storage.read("a.json"), StorageError);
}

TEST_F(TableToDisk, AFailedWriteLeavesTheOldContentAndGoesOutWithTheNextSave) {
    storage.write(kOld, "a.json");
    {
        const support::FullDisk fullDisk;
        storage.write(kNew, "a.json");
    }
    EXPECT_EQ(device.timesPrinted("WFTableToDB: Failed to write to 'a.json': exec failed: "), 1);
    EXPECT_EQ(saved.row("a.json"), kOld.dump());
    // The value that failed to save stays in memory and answers reads, while the row still holds
    // the old one.
    EXPECT_EQ(storage.read("a.json"), kNew);

    // Any later save takes the waiting value along, even one for another name.
    storage.write(kOld, "other.json");
    EXPECT_EQ(saved.row("a.json"), kNew.dump());
}

TEST_F(TableToDisk, SavingTellsWhenItStartsToFailWhyAndWhenItWorksAgain) {
    std::vector<std::optional<SaveFault>> told;
    // The listener gets the fault, or nullopt once saving works again. The first save succeeds and
    // tells nothing, since nothing has changed.
    const engine::Subscription listening = storage.savingChanged.connect([&](auto fault) { told.push_back(fault); });
    storage.write(kOld, "a.json");
    {
        const auto lock = saved.lock(SavedFiles::kTables);
        storage.write(kNew, "a.json");
        // A second failure for the same reason is not told again.
        storage.write(kNew, "b.json");
        EXPECT_EQ(storage.saveFault(), SaveFault::kLocked);
    }
    storage.write(kOld, "c.json");
    EXPECT_EQ(storage.saveFault(), std::nullopt);
    {
        const support::FullDisk fullDisk;
        storage.write(kNew, "c.json");
        // Locals are destroyed in reverse order, so this group is saved while the disk is still
        // full. Declared above the full disk, it would be saved after the fault had ended.
        const auto together = storage.together();
        storage.write(kNew, "d.json");
    }
    // Five saves and one group give three calls: locked at the first failure, nullopt at c.json,
    // no room at its next save. The group fails for that same reason and adds none.
    EXPECT_EQ(told, (std::vector<std::optional<SaveFault>>{SaveFault::kLocked, std::nullopt, SaveFault::kNoRoom}));
}

TEST_F(TableToDisk, ASaveThatCannotRepairADamagedDatabaseTellsWhy) {
    storage.write(kOld, "a.json");
    // The row is kept, and the index that finds it cut off.
    saved.write(SavedFiles::kTables, saved.read(SavedFiles::kTables).value().substr(0, 2 * 4096));
    {
        const support::FullDisk fullDisk;
        // Saving has to repair the shortened database first, and without room that fails. The
        // fault must name the lack of room and not the damage.
        storage.write(kNew, "a.json");
        EXPECT_EQ(storage.saveFault(), SaveFault::kNoRoom);
    }
    storage.write(kNew, "b.json");
    EXPECT_EQ(storage.saveFault(), std::nullopt);
    // The save of b.json repaired the database and brought the waiting a.json with it.
    EXPECT_EQ(storage.read("a.json"), kNew);
}

TEST_F(TableToDisk, AFailedWriteNeverOvertakesALaterOne) {
    {
        const support::FullDisk fullDisk;
        storage.write(kOld, "a.json");
    }
    // The failed older value is still waiting at this point. The newer one has to replace it, or a
    // later save would put 1 coin back over 2.
    storage.write(kNew, "a.json");
    EXPECT_EQ(saved.row("a.json"), kNew.dump());
}

TEST_F(TableToDisk, ChangesMadeTogetherAreSavedAllOrNone) {
    storage.write(kOld, "a.json");
    storage.write(kOld, "b.json");
    // An open reader lets others look at the rows but keeps the group from being saved.
    auto reader = saved.holdReading();
    {
        const auto together = storage.together();
        storage.write(kNew, "a.json");
        {
            // The end of an inner group saves nothing. Only the outermost one does, which is why
            // the row of a.json is still old after this scope.
            const auto inner = storage.together();
            storage.write(kNew, "b.json");
        }
        // Reads inside the group already see its unsaved changes.
        EXPECT_EQ(storage.read("b.json"), kNew);
        EXPECT_EQ(saved.row("a.json"), kOld.dump());
    }
    // One message names both files, because they were tried in a single save.
    EXPECT_EQ(device.timesPrinted("WFTableToDB: Failed to write to 'a.json', 'b.json': exec failed: 5"), 1);
    EXPECT_EQ(saved.row("a.json"), kOld.dump());
    EXPECT_EQ(storage.read("a.json"), kNew);

    // Saving one of them again takes the other along.
    reader.reset();
    storage.write(kNew, "a.json");
    EXPECT_EQ(saved.row("b.json"), kNew.dump());
}

TEST_F(TableToDisk, ChangesThatAnErrorCutsShortAreNotSaved) {
    storage.write(kOld, "a.json");
    storage.write(kOld, "b.json");
    // Throws after both names were changed. Without nesting the error leaves both groups; with
    // nesting it is caught inside, so the outer group ends normally although its inner part was
    // cut short.
    const auto cutShort = [&](bool nested) {
        const auto together = storage.together();
        storage.write(kNew, "a.json");
        try {
            const auto inner = storage.together();
            storage.write(kNew, "b.json");
            throw engine::Error("between two changes");
        } catch (const engine::Error&) {
            if (!nested) throw;
        }
    };
    for (const bool nested : {false, true}) {
        if (nested) {
            cutShort(nested);
        } else {
            EXPECT_THROW(cutShort(nested), engine::Error);
        }
        EXPECT_EQ(saved.row("a.json"), kOld.dump()) << nested;
        EXPECT_EQ(saved.row("b.json"), kOld.dump()) << nested;
        // Unlike a save that failed, a group cut short is dropped from memory too, so nothing of
        // it can go out later.
        EXPECT_EQ(storage.read("a.json"), kOld) << nested;
    }
    // One message for each run, even where the error passed through two groups.
    EXPECT_EQ(device.timesPrinted("WFTableToDisk: changes cut short by an error were not saved"), 2);

    {
        // A group that ends normally must work again, so the mark left by the error may not
        // outlive its group.
        const auto together = storage.together();
        storage.write(kNew, "a.json");
    }
    EXPECT_EQ(saved.row("a.json"), kNew.dump());
}

TEST_F(TableToDisk, ResourcesAreReadAsFilesAndNeverWritten) {
    device.addResource("a.json", kOld.dump());
    EXPECT_EQ(storage.read("a.json", Directory::kResource), kOld);
    EXPECT_THROW(storage.write(kNew, "a.json", Directory::kResource), engine::Error);
    EXPECT_FALSE(plain.write(kNew, "a.json", Directory::kResource));

    // Three messages in total for the two refused writes above.
    EXPECT_EQ(device.timesPrinted("WFTableToFile: Failed to open 'a.json-new' as 'w'"), 3);
    EXPECT_EQ(plain.read("a.json", Directory::kResource), kOld);
    EXPECT_FALSE(files.exists(SavedFiles::kMetadata, Directory::kResource));
}

TEST_F(TableToDisk, ADefaultFillsOnlyATargetThatHasNothing) {
    device.addResource("default.json", kOld.dump());
    storage.write(kNew, "default.json");

    // The resource holds 1 coin and the saved file of the same name 2, so the result shows which
    // of them was used.
    EXPECT_EQ(storage.read("a.json", Directory::kDocuments, {"default.json", Directory::kResource}), kOld);
    // The earlier read saved its default as a.json, so this other default no longer counts.
    EXPECT_EQ(storage.read("a.json", Directory::kDocuments, {"default.json"}), kOld);
    EXPECT_EQ(WFTableToDB(files, errors).read("b.json", Directory::kDocuments, {"default.json"}), kNew);
    EXPECT_EQ(saved.row("b.json"), kNew.dump());
    // The saved default.json exists only as a row, which the file backend does not see. It ends up
    // at the resource and copies that to c.json.
    EXPECT_EQ(plain.read("c.json", Directory::kDocuments, {"default.json"}), kOld);
    EXPECT_EQ(saved.read("c.json"), kOld.dump());
}

TEST_F(TableToDisk, ADefaultThatIsNotJsonReplacesNoFile) {
    device.addResource("default.json", "nonsense");
    saved.write("a.json", "{half");
    EXPECT_TRUE(plain.read("a.json", Directory::kDocuments, {"default.json"}).is_null());
    // A default that does not parse must not replace the damaged file, even though a copy of it
    // has been kept.
    EXPECT_EQ(saved.read("a.json"), "{half");
    EXPECT_EQ(saved.read("a.json.damaged-1"), "{half");
    EXPECT_EQ(device.timesPrinted("WFTableToFile: Default file 'default.json' is not a JSON file."), 1);
}

TEST_F(TableToDisk, APlainFileIsReplacedWholeOrNotAtAll) {
    // A leftover from an interrupted save, much longer than the 11 characters written next. If it
    // were not cut first, its tail would follow the new JSON and spoil it.
    saved.write("a.json-new", std::string(500, 'x'));
    EXPECT_TRUE(plain.write(kOld, "a.json"));
    {
        const support::FullDisk fullDisk;
        EXPECT_FALSE(plain.write(kNew, "a.json"));
    }
    EXPECT_EQ(device.timesPrinted("WFTableToFile: Failed to write to file 'a.json-new'. Code "), 3);
    // Neither the successful save nor the failed one leaves its half-written neighbour behind.
    EXPECT_THAT(saved.names(), ElementsAre("a.json"));
    EXPECT_EQ(plain.read("a.json"), kOld);
}

TEST_F(TableToDisk, APlainFileThatCannotBeReadIsNotMissing) {
    // The link points to itself, so opening it fails though the name exists. Taken for missing, it
    // would be overwritten by the next save.
    std::filesystem::create_symlink("a.json", saved.path("a.json"));
    EXPECT_THROW(storage.read("a.json"), StorageError);
    EXPECT_TRUE(std::filesystem::is_symlink(saved.path("a.json")));
}

TEST_F(TableToDisk, WhatIsNoSavedFileIsMovedAsideAndTheDefaultsApply) {
    namespace fs = std::filesystem;
    const std::map<std::string, std::function<void(const std::string&)>> kinds = {
        {"folder", [](const std::string& path) { fs::create_directory(path); }},
        {"fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"endless", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"huge",
         [](const std::string& path) {
             std::ofstream(path) << "{}";
             // One byte over the limit, so the size alone is enough to refuse it.
             fs::resize_file(path, engine::kMaxReadSize + 1);
         }},
    };
    for (const auto& [kind, make] : kinds) {
        const std::string name = kind + ".json";
        make(saved.path(name));
        // The link itself is looked at, not its target. Otherwise the endless case would report
        // the device it leads to, and the comparison after the move would say nothing about the
        // link.
        const auto type = fs::symlink_status(saved.path(name)).type();

        EXPECT_TRUE(storage.read(name).is_null()) << kind;
        EXPECT_FALSE(fs::exists(fs::symlink_status(saved.path(name)))) << kind;
        EXPECT_EQ(fs::symlink_status(saved.path(name + ".damaged-1")).type(), type) << kind;
        EXPECT_EQ(device.timesPrinted(fmt::format("WFTableToDisk: '{}' cannot be read (", name)), 1) << kind;
        // Once the obstacle is out of the way, the name has to be usable for a normal save.
        storage.write(kNew, name);
        EXPECT_EQ(storage.read(name), kNew) << kind;
    }
}

TEST_F(TableToDisk, AFifoInPlaceOfTheFileBesideThePlainFileIsNotWaitedFor) {
    // Opening a fifo for writing normally waits for a reader, and here none ever comes. The save
    // must fail that attempt at once, as its one message shows, and then succeed.
    ASSERT_EQ(::mkfifo(saved.path("a.json-new").c_str(), 0600), 0);
    EXPECT_TRUE(plain.write(kOld, "a.json"));
    EXPECT_EQ(plain.read("a.json"), kOld);
    EXPECT_EQ(device.timesPrinted("WFTableToFile: Failed to open 'a.json-new' as 'w'"), 1);
}

TEST_F(TableToDisk, AFolderInPlaceOfTheFileBesideThePlainFileIsMovedAside) {
    // A folder with something in it cannot simply be deleted, so it is moved with its contents.
    std::filesystem::create_directories(saved.path("a.json-new/inside"));
    EXPECT_TRUE(plain.write(kOld, "a.json"));
    EXPECT_EQ(plain.read("a.json"), kOld);
    EXPECT_THAT(saved.names(), ElementsAre("a.json", "a.json-new.damaged-1"));
    EXPECT_TRUE(std::filesystem::is_directory(saved.path("a.json-new.damaged-1/inside")));
}

TEST_F(TableToDisk, AKeptNameThatCannotBeReadIsPassedOver) {
    // To keep equal damage only once, earlier copies have to be compared. These two would block or
    // never end when read, so they count as taken and the copy gets number 3.
    ASSERT_EQ(::mkfifo(saved.path("a.json.damaged-1").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", saved.path("a.json.damaged-2"));
    saved.write("a.json", R"({"coins":)");
    EXPECT_TRUE(storage.read("a.json").is_null());
    EXPECT_EQ(saved.read("a.json.damaged-3"), R"({"coins":)");
}

TEST_F(TableToDisk, APlainSaveNeverWritesThroughALinkBesideIt) {
    files.write("outside.json", Directory::kTemporary, "outside");
    // Writing into this name as it stands would change the file outside, and renaming the link
    // would turn a.json into a link. Both are checked below.
    std::filesystem::create_symlink(files.resolve("outside.json", Directory::kTemporary), saved.path("a.json-new"));
    EXPECT_TRUE(plain.write(kOld, "a.json"));
    EXPECT_EQ(files.read("outside.json", Directory::kTemporary), "outside");
    EXPECT_FALSE(std::filesystem::is_symlink(saved.path("a.json")));
    EXPECT_EQ(plain.read("a.json"), kOld);
    EXPECT_THAT(saved.names(), ElementsAre("a.json"));
}

TEST_F(TableToDisk, WhatIsKeptAsideNeverReplacesANameThatIsTaken) {
    // Links that lead nowhere, where a kept name seems free.
    std::filesystem::create_symlink("nowhere", saved.path("a.json.damaged-1"));
    std::filesystem::create_symlink("nowhere", saved.path("b.json.damaged-1"));
    saved.write("a.json", R"({"coins":)");
    ASSERT_EQ(::mkfifo(saved.path("b.json").c_str(), 0600), 0);

    // The first file is kept as text and the second moved as a fifo, so both ways have to notice
    // that number 1 is taken by a dangling link.
    EXPECT_TRUE(storage.read("a.json").is_null());
    EXPECT_TRUE(storage.read("b.json").is_null());
    EXPECT_EQ(saved.read("a.json.damaged-2"), R"({"coins":)");
    EXPECT_TRUE(std::filesystem::is_fifo(saved.path("b.json.damaged-2")));
    for (const char* link : {"a.json.damaged-1", "b.json.damaged-1"}) {
        EXPECT_EQ(std::filesystem::read_symlink(saved.path(link)), "nowhere");
    }
}

TEST_F(TableToDisk, ARowTooLargeToReadIsKeptAsideUnreadWithItsDatabase) {
    storage.write(kOld, "a.json");
    storage.write(kOld, "b.json");
    // One byte over what may be read.
    saved.setRow("a.json", std::string(engine::kMaxReadSize + 1, ' '));
    const auto size = std::filesystem::file_size(saved.path(SavedFiles::kTables));

    EXPECT_TRUE(storage.read("a.json").is_null());
    EXPECT_EQ(storage.read("b.json"), kOld);
    // The whole database is kept at its full size, since the row is not read to copy it out. The
    // other rows carry on in the new database.
    EXPECT_EQ(std::filesystem::file_size(saved.path("tables.db.damaged-1")), size);
    EXPECT_EQ(device.timesPrinted("the row of 'a.json' is over 16 MB"), 1);
    EXPECT_THAT(saved.names(), ElementsAre(SavedFiles::kMetadata, "tables.db", "tables.db.damaged-1"));
    storage.write(kNew, "a.json");
    EXPECT_EQ(storage.read("a.json"), kNew);
}

}  // namespace
}  // namespace wfkit
