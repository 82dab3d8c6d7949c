#include <set>

#include <gmock/gmock.h>

#include "support/endurance/CrashStates.h"

namespace support {
namespace {

using Kind = DiskOp::Kind;
using testing::Contains;
using testing::Not;

class CrashStatesTest : public testing::Test {
protected:
    /// The distinct folders at each boundary, kills and power cuts together.
    std::vector<std::set<Folder>> statesOf(const std::vector<DiskOp>& ops) const {
        std::vector<std::set<Folder>> states(ops.size() + 1);
        CrashStates(kFolder, before, ops).forEach([&](const CrashState& state) {
            states.at(state.boundary).insert(state.files);
        });
        return states;
    }

    static DiskOp op(Kind kind, const std::string& name, std::string bytes = "", std::uint64_t offset = 0) {
        return {.kind = kind, .path = kFolder + "/" + name, .offset = offset, .bytes = std::move(bytes)};
    }

    static inline const std::string kFolder = "/saves";
    const Folder before{{"a", "old"}};
};

// A file written in full beside the old one and renamed over it, with no sync of the folder: a power cut may undo the
// rename, and lose or cut short what was written after the sync, but never what the sync made lasting.
TEST_F(CrashStatesTest, APowerCutLosesOnlyWhatNoSyncMadeLasting) {
    std::vector<DiskOp> ops{op(Kind::kCreate, "b"), op(Kind::kWrite, "b", "12345678"), op(Kind::kSync, "b"),
                            op(Kind::kWrite, "b", "abcd", 8), op(Kind::kRename, "b")};
    ops.back().target = kFolder + "/a";
    const auto states = statesOf(ops);

    EXPECT_EQ(states[0], std::set<Folder>{before});
    const std::set<Folder>& last = states[5];
    for (const Folder& expected : std::vector<Folder>{{{"a", "12345678abcd"}},
                                                      {{"a", "12345678"}},
                                                      {{"a", "12345678ab"}},
                                                      {{"a", "old"}, {"b", "12345678"}},
                                                      {{"a", "old"}}}) {
        EXPECT_THAT(last, Contains(expected));
    }
    EXPECT_EQ(last.size(), 5u);
    // Before its sync, the new file may be empty or half written, and it may not be there at all.
    EXPECT_THAT(states[2], Contains(Folder{{"a", "old"}, {"b", "1234"}}));
    EXPECT_THAT(states[2], Contains(Folder{{"a", "old"}, {"b", ""}}));
    EXPECT_THAT(states[2], Contains(before));

    // Once the folder is synced, the rename and what the file's sync kept stay.
    ops.push_back(op(Kind::kFolderSync, ""));
    ops.back().path = kFolder;
    const std::set<Folder> synced = statesOf(ops).back();
    EXPECT_EQ(synced, (std::set<Folder>{{{"a", "12345678abcd"}}, {{"a", "12345678"}}, {{"a", "12345678ab"}}}));
}

// A removal that no sync of the folder has made lasting may be undone, and brings back the file as last synced; writes
// to two files may reach the disk in part, any one of them lost.
TEST_F(CrashStatesTest, ARemovalMayComeBackAndAnyUnsyncedWriteBeLost) {
    const std::vector<DiskOp> ops{op(Kind::kWrite, "a", "N", 0), op(Kind::kCreate, "c"), op(Kind::kWrite, "c", "xy"),
                                  op(Kind::kRemove, "a")};
    const auto states = statesOf(ops);
    const std::set<Folder>& last = states[4];
    EXPECT_THAT(last, Contains(Folder{{"c", "xy"}}));
    EXPECT_THAT(last, Contains(Folder{{"c", ""}}));
    EXPECT_THAT(last, Contains(Folder{{"a", "old"}, {"c", ""}}));
    EXPECT_THAT(last, Contains(Folder{{"a", "old"}}));
    EXPECT_THAT(last, Not(Contains(Folder{{"a", "Nld"}})));

    const std::set<Folder>& written = states[3];
    for (const Folder& expected : std::vector<Folder>{{{"a", "Nld"}, {"c", "xy"}},
                                                      {{"a", "old"}, {"c", "xy"}},
                                                      {{"a", "Nld"}, {"c", ""}},
                                                      {{"a", "Nld"}, {"c", "x"}},
                                                      {{"a", "old"}, {"c", ""}}}) {
        EXPECT_THAT(written, Contains(expected));
    }
}

// Changes of names that no folder sync has made lasting may reach the disk in any order, but never one before a change
// that it builds on.
TEST_F(CrashStatesTest, ChangesOfNamesAreUndoneInAnyOrderButNoneBeforeOneItBuildsOn) {
    std::vector<DiskOp> ops{op(Kind::kRename, "a"), op(Kind::kCreate, "c"), op(Kind::kRename, "c")};
    ops[0].target = kFolder + "/x";
    ops[2].target = kFolder + "/d";
    const std::set<Folder> last = statesOf(ops).back();

    for (const Folder& expected : std::vector<Folder>{{{"x", "old"}, {"d", ""}},
                                                      {{"a", "old"}, {"d", ""}},
                                                      {{"x", "old"}, {"c", ""}},
                                                      {{"a", "old"}, {"c", ""}},
                                                      {{"x", "old"}},
                                                      {{"a", "old"}}}) {
        EXPECT_THAT(last, Contains(expected));
    }
    EXPECT_EQ(last.size(), 6u);
}

}  // namespace
}  // namespace support
