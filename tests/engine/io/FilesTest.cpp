/*
 * Runs the file layer on the real file system, in folders that a fake device provides, and checks
 * both what a call returns and what it leaves on disk. Plain tests cover names, odd file types,
 * failed writes and names already taken. The observer tests hand a Replay to a second Files
 * object: it applies the reported changes to a map of path to content, which must then equal the
 * folders read back. There the order of reports counts as much as their content.
 */
#include <csignal>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "support/engine/FakeDevice.h"

namespace engine {
namespace {

using enum Directory;
using namespace std::string_literals;

class FilesTest : public testing::Test {
protected:
    // Declared before files, which is built from its directories.
    support::FakeDevice device;
    Files files{device.directories()};
};

TEST_F(FilesTest, NamesCannotReachOutsideAndResourcesCannotBeChanged) {
    // The s suffix keeps the zero byte of the last name, which a plain literal would cut to "a".
    // Even "a/.." is refused, though it would not lead outside. Note that resolve() throws where
    // exists() just says no.
    for (const std::string& name : {""s, "/etc/passwd"s, ".."s, "../x"s, "a/../../x"s, "a/.."s, "a\0b"s}) {
        EXPECT_THROW(files.resolve(name, kDocuments), Error) << name;
        EXPECT_FALSE(files.exists(name, kDocuments)) << name;
    }
    // Two dots are refused as a whole path component, not within a name.
    EXPECT_TRUE(Files::isValidName("saves/day..1.json"));
    device.addResource("assets/note.txt", "shipped");
    EXPECT_THROW(files.write("assets/note.txt", kResource, "changed"), Error);
    EXPECT_THROW(files.remove("assets/note.txt", kResource), Error);
    EXPECT_EQ(files.read("assets/note.txt", kResource), "shipped");
}

TEST_F(FilesTest, ContentComesBackAndMissingDiffersFromUnreadable) {
    // The zero byte and the line ending show that content is stored byte for byte, neither cut
    // short nor translated.
    const std::string content = std::string(100'000, 'x') + "\0\r\n"s;
    files.write("saves/a", kDocuments, content);
    files.append("saves/a", kDocuments, "more");
    files.rename("saves/a", "b", kDocuments);
    EXPECT_EQ(files.read("b", kDocuments), content + "more");
    // A missing file reads as nullopt. The folder "saves", left behind by the rename, is there but
    // cannot be read as a file, and so throws.
    EXPECT_EQ(files.read("b", kTemporary), std::nullopt);
    EXPECT_THROW(files.read("saves", kDocuments), Error);
    EXPECT_THROW(files.rename("saves/a", "b", kDocuments), Error);
    EXPECT_TRUE(files.remove("b", kDocuments));
    EXPECT_FALSE(files.remove("b", kDocuments));
}

TEST_F(FilesTest, OnlyARegularFileOfASaneSizeIsRead) {
    namespace fs = std::filesystem;
    const std::string folder = device.paths.documents + "/";
    fs::create_directories(folder + "folder");
    // Opening a FIFO to read normally waits for a writer, and none comes here, so a read that did
    // not check first would hang the test.
    ASSERT_EQ(::mkfifo((folder + "fifo").c_str(), 0600), 0);
    // An endless device that reports no useful size; reading it to the end would never finish.
    fs::create_symlink("/dev/zero", folder + "zero");
    fs::create_symlink(folder + "fifo", folder + "to-fifo");
    files.write("huge", kDocuments, "");
    // Resizing makes the file long without writing the bytes.
    fs::resize_file(folder + "huge", kMaxReadSize + 1);

    EXPECT_THROW(files.append("fifo", kDocuments, "line\n"), Error);
    for (const char* name : {"folder", "fifo", "zero", "to-fifo", "huge"}) {
        try {
            files.read(name, kDocuments);
            ADD_FAILURE() << name << " was read";
        } catch (const ReadError& error) {
            EXPECT_TRUE(error.isUnfit()) << name;
            // The message must name the full path, so that a log tells which file was unfit.
            EXPECT_NE(std::string(error.what()).find(folder + name + ": "), std::string::npos) << error.what();
        }
    }

    // A link to a regular file is as good as the file, and one that leads nowhere as no file.
    files.write("real", kDocuments, "saved");
    fs::create_symlink(folder + "real", folder + "link");
    fs::create_symlink(folder + "gone", folder + "dangling");
    EXPECT_EQ(files.read("link", kDocuments), "saved");
    EXPECT_EQ(files.read("dangling", kDocuments), std::nullopt);
    // The limit itself is still allowed; only the byte beyond it was too much.
    fs::resize_file(folder + "huge", kMaxReadSize);
    EXPECT_EQ(files.read("huge", kDocuments)->size(), kMaxReadSize);
}

TEST_F(FilesTest, WriteThatFailsHalfWayLeavesTheOldFileAndNoLitter) {
    files.write("save", kDocuments, "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
    // raise it again to restore the usual state.
    const rlimit tiny{.rlim_cur = 8, .rlim_max = usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default kills the process. Ignored, it lets
    // the write fail with an error instead, here after 8 of 21 bytes. Limit and handler hold for
    // the whole process, so both are put back before the checks.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(files.write("save", kDocuments, "more than eight bytes"), Error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(files.read("save", kDocuments), "old");
    // Only "save" may be left, without the draft that the new content went to.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device.paths.documents), {}), 1);
}

TEST_F(FilesTest, NewNamesLeaveWhatIsThereAndAnOverwriteFollowsNoLink) {
    namespace fs = std::filesystem;
    const std::string folder = device.paths.documents + "/";
    files.write("taken", kDocuments, "kept");
    // A link that leads nowhere still takes its name, although reading it finds no file. A check
    // that followed links would call the name free.
    fs::create_symlink("nowhere", folder + "dangling");
    files.write("outside", kTemporary, "outside");
    fs::create_symlink(device.paths.temporary + "/outside", folder + "link");
    ASSERT_EQ(::mkfifo((folder + "fifo").c_str(), 0600), 0);

    files.write("source", kDocuments, "source");
    for (const char* target : {"taken", "dangling", "link"}) {
        EXPECT_FALSE(files.renameNew("source", target, kDocuments)) << target;
        EXPECT_FALSE(files.writeNew(target, kDocuments, "new")) << target;
        EXPECT_FALSE(files.linkNew("source", target, kDocuments)) << target;
    }
    // A hard link, so "second" still has the content after "source" is renamed below.
    EXPECT_TRUE(files.linkNew("source", "second", kDocuments));
    EXPECT_TRUE(files.renameNew("source", "moved", kDocuments));
    EXPECT_TRUE(files.writeNew("fresh", kDocuments, "fresh"));
    EXPECT_EQ(files.read("taken", kDocuments), "kept");
    EXPECT_EQ(fs::read_symlink(folder + "dangling"), "nowhere");
    EXPECT_EQ(files.read("second", kDocuments), "source");
    EXPECT_EQ(files.read("moved", kDocuments), "source");
    EXPECT_FALSE(files.exists("source", kDocuments));

    // A FIFO without a reader cannot even be opened to write, and so is never waited for.
    for (const auto& [name, code] :
         {std::pair("link", ELOOP), std::pair("dangling", ELOOP), std::pair("fifo", ENXIO)}) {
        try {
            files.overwrite(name, kDocuments, "over");
            ADD_FAILURE() << name;
        } catch (const WriteError& error) {
            // ELOOP is what open gives when told not to follow a link. ENXIO comes from opening a
            // FIFO for writing without waiting while nobody reads it.
            EXPECT_EQ(error.code(), code) << name;
            EXPECT_TRUE(error.isOpening()) << name;
        }
    }
    EXPECT_EQ(files.read("outside", kTemporary), "outside");
    // Shorter than "kept", so a tail of the old content would show.
    files.overwrite("taken", kDocuments, "k");
    files.overwrite("made", kDocuments, "made");
    EXPECT_EQ(files.read("taken", kDocuments), "k");
    EXPECT_EQ(files.read("made", kDocuments), "made");
    // The eight are taken, dangling, link, fifo, second, moved, fresh and made. A draft left by a
    // refused call would be one more.
    EXPECT_EQ(std::distance(fs::directory_iterator(device.paths.documents), {}), 8);
}

/// Plays the changes it hears on a picture of the folders, which must end as the disk does.
struct Replay final : FileObserver {
    std::map<std::string, std::string> files;
    // The kinds of change in the order heard. Only a folder sync adds its path, so that a test can
    // tell which folder was meant.
    std::vector<std::string> kinds;

    void changed(const FileChange& change) override {
        const std::string path(change.path);
        switch (change.kind) {
            case FileChange::Kind::kCreate:
                EXPECT_FALSE(files.contains(path)) << path;
                // Indexing alone adds the path with empty content.
                files[path];
                kinds.emplace_back("create");
                break;
            case FileChange::Kind::kWrite: {
                // at() throws for a file whose creation was not heard.
                std::string& content = files.at(path);
                // Grows the content to hold the write but does not shrink it: "two\n" at offset 4
                // of "one\n" makes 8 bytes, while a write inside the content keeps what follows.
                // Only a truncate shortens a file.
                content.resize(std::max<std::size_t>(content.size(), change.offset + change.bytes.size()));
                content.replace(change.offset, change.bytes.size(), change.bytes);
                kinds.emplace_back("write");
                break;
            }
            case FileChange::Kind::kSync: kinds.emplace_back("sync"); break;
            case FileChange::Kind::kRename:
                // Replaces whatever the target held, as a rename on disk does.
                files[std::string(change.target)] = files.at(path);
                files.erase(path);
                kinds.emplace_back("rename");
                break;
            case FileChange::Kind::kLink:
                EXPECT_FALSE(files.contains(std::string(change.target))) << change.target;
                // A copy, not a shared file: a later write through one name would not show under
                // the other.
                files[std::string(change.target)] = files.at(path);
                kinds.emplace_back("link");
                break;
            case FileChange::Kind::kTruncate:
                files.at(path).clear();
                kinds.emplace_back("truncate");
                break;
            case FileChange::Kind::kRemove:
                EXPECT_EQ(files.erase(path), 1u) << path;
                kinds.emplace_back("remove");
                break;
            case FileChange::Kind::kFolderSync: kinds.emplace_back("folder sync " + path); break;
        }
    }
};

TEST_F(FilesTest, AnObserverHearsEveryChangeInOrder) {
    files.write("kept", kDocuments, "before");
    Replay replay;
    // The replay hears only changes, so it must start from what is there already.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(device.paths.documents)) {
        if (entry.is_regular_file()) replay.files[entry.path()] = *readFile(entry.path());
    }
    const Files watched(device.directories(), &replay);

    watched.write("kept", kDocuments, "after");
    // The first append creates the file in place and the second only writes; neither syncs. The
    // new folder "saves" is not reported.
    watched.append("saves/log", kDocuments, "one\n");
    watched.append("saves/log", kDocuments, "two\n");
    watched.rename("saves/log", "old-log", kDocuments);
    watched.syncFolder("old-log", kDocuments);
    EXPECT_TRUE(watched.remove("kept", kDocuments));
    // Neither this nor the refused resource write below may be heard, as nothing changes.
    EXPECT_FALSE(watched.remove("kept", kDocuments));
    watched.write("cache", kCaches, "elsewhere");
    EXPECT_THROW(watched.write("kept", kResource, "never"), Error);

    // A whole write and a rename each sync their folder.
    const std::string documents = "folder sync " + device.paths.documents;
    // The first five are one whole write: a draft is created, written and synced, then renamed
    // over "kept", and the folder synced. The sync must come before the rename, or a crash could
    // leave the new name with incomplete content.
    const std::vector<std::string> expected{"create",
                                            "write",
                                            "sync",
                                            "rename",
                                            documents,
                                            "create",
                                            "write",
                                            "write",
                                            "rename",
                                            documents,
                                            documents,
                                            "remove",
                                            "create",
                                            "write",
                                            "sync",
                                            "rename",
                                            "folder sync " + device.paths.caches};
    EXPECT_EQ(replay.kinds, expected);
    std::map<std::string, std::string> onDisk;
    for (const std::string& folder : {device.paths.documents, device.paths.caches}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) onDisk[entry.path()] = *readFile(entry.path());
        }
    }
    EXPECT_EQ(replay.files, onDisk);
    EXPECT_EQ(onDisk.at(device.paths.documents + "/old-log"), "one\ntwo\n");

    // A write cut short is heard as far as it went, and so is the draft's removal.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{.rlim_cur = 8, .rlim_max = usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(watched.write("old-log", kDocuments, "more than eight bytes"), Error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(replay.kinds.back(), "remove");
    // onDisk was read before the failed write, so the draft must be gone from the replay and
    // "old-log" unchanged.
    EXPECT_EQ(replay.files, onDisk);
}

TEST_F(FilesTest, AnObserverHearsTheChangesThatLeaveTakenNamesAlone) {
    files.write("draft", kDocuments, "a longer draft");
    files.write("taken", kDocuments, "taken");
    Replay replay;
    for (const char* name : {"draft", "taken"})
        replay.files[files.resolve(name, kDocuments)] = *files.read(name, kDocuments);
    const Files watched(device.directories(), &replay);

    // An overwrite works on the file itself, with no draft and no folder sync. Without the
    // truncate, "short" over "a longer draft" would replay as "shortger draft".
    watched.overwrite("draft", kDocuments, "short");
    watched.overwrite("made", kDocuments, "made");
    EXPECT_FALSE(watched.renameNew("draft", "taken", kDocuments));
    // The content is written and synced to a draft before the name turns out to be taken, which is
    // heard as create, write, sync and remove. The refused rename above is not heard.
    EXPECT_FALSE(watched.writeNew("taken", kDocuments, "never"));
    EXPECT_TRUE(watched.linkNew("draft", "second", kDocuments));
    EXPECT_TRUE(watched.renameNew("draft", "moved", kDocuments));
    EXPECT_TRUE(watched.writeNew("fresh", kDocuments, "fresh"));

    const std::string folderSync = "folder sync " + device.paths.documents;
    const std::vector<std::string> expected{"truncate", "write", "sync",   "create", "write",    "sync",   "create",
                                            "write",    "sync",  "remove", "link",   folderSync, "rename", folderSync,
                                            "create",   "write", "sync",   "rename", folderSync};
    EXPECT_EQ(replay.kinds, expected);
    std::map<std::string, std::string> onDisk;
    for (const auto& entry : std::filesystem::directory_iterator(device.paths.documents)) {
        onDisk[entry.path()] = *readFile(entry.path());
    }
    EXPECT_EQ(replay.files, onDisk);
}

}  // namespace
}  // namespace engine
