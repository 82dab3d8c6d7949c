#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>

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

}  // namespace
}  // namespace engine
