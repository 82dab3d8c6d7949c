#include <csignal>
#include <filesystem>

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
    support::FakeDevice device;
    Files files{device.directories()};
};

TEST_F(FilesTest, NamesCannotReachOutsideAndResourcesCannotBeChanged) {
    for (const std::string& name : {""s, "/etc/passwd"s, ".."s, "../x"s, "a/../../x"s, "a/.."s, "a\0b"s}) {
        EXPECT_THROW(files.resolve(name, kDocuments), Error) << name;
        EXPECT_FALSE(files.exists(name, kDocuments)) << name;
    }
    EXPECT_TRUE(Files::isValidName("saves/day..1.json"));
    device.addResource("assets/note.txt", "shipped");
    EXPECT_THROW(files.write("assets/note.txt", kResource, "changed"), Error);
    EXPECT_THROW(files.remove("assets/note.txt", kResource), Error);
    EXPECT_EQ(files.read("assets/note.txt", kResource), "shipped");
}

TEST_F(FilesTest, ContentComesBackAndMissingDiffersFromUnreadable) {
    const std::string content = std::string(100'000, 'x') + "\0\r\n"s;
    files.write("saves/a", kDocuments, content);
    files.append("saves/a", kDocuments, "more");
    files.rename("saves/a", "b", kDocuments);
    EXPECT_EQ(files.read("b", kDocuments), content + "more");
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
    ASSERT_EQ(::mkfifo((folder + "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder + "zero");
    fs::create_symlink(folder + "fifo", folder + "to-fifo");
    files.write("huge", kDocuments, "");
    fs::resize_file(folder + "huge", kMaxReadSize + 1);

    EXPECT_THROW(files.append("fifo", kDocuments, "line\n"), Error);
    for (const char* name : {"folder", "fifo", "zero", "to-fifo", "huge"}) {
        try {
            files.read(name, kDocuments);
            ADD_FAILURE() << name << " was read";
        } catch (const ReadError& error) {
            EXPECT_TRUE(error.isUnfit()) << name;
            EXPECT_NE(std::string(error.what()).find(folder + name + ": "), std::string::npos) << error.what();
        }
    }

    // A link to a regular file is as good as the file, and one that leads nowhere as no file.
    files.write("real", kDocuments, "saved");
    fs::create_symlink(folder + "real", folder + "link");
    fs::create_symlink(folder + "gone", folder + "dangling");
    EXPECT_EQ(files.read("link", kDocuments), "saved");
    EXPECT_EQ(files.read("dangling", kDocuments), std::nullopt);
    fs::resize_file(folder + "huge", kMaxReadSize);
    EXPECT_EQ(files.read("huge", kDocuments)->size(), kMaxReadSize);
}

TEST_F(FilesTest, WriteThatFailsHalfWayLeavesTheOldFileAndNoLitter) {
    files.write("save", kDocuments, "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{.rlim_cur = 8, .rlim_max = usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(files.write("save", kDocuments, "more than eight bytes"), Error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(files.read("save", kDocuments), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device.paths.documents), {}), 1);
}

TEST_F(FilesTest, NewNamesLeaveWhatIsThereAndAnOverwriteFollowsNoLink) {
    namespace fs = std::filesystem;
    const std::string folder = device.paths.documents + "/";
    files.write("taken", kDocuments, "kept");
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
            EXPECT_EQ(error.code(), code) << name;
            EXPECT_TRUE(error.isOpening()) << name;
        }
    }
    EXPECT_EQ(files.read("outside", kTemporary), "outside");
    files.overwrite("taken", kDocuments, "k");
    files.overwrite("made", kDocuments, "made");
    EXPECT_EQ(files.read("taken", kDocuments), "k");
    EXPECT_EQ(files.read("made", kDocuments), "made");
    EXPECT_EQ(std::distance(fs::directory_iterator(device.paths.documents), {}), 8);
}

}  // namespace
}  // namespace engine
