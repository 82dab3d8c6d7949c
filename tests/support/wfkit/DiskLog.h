/// Every change that the game makes on the disk, in order, through either of its doors to the files: `engine::Files`,
/// whose observer this is, and SQLite, through a `RecordingVfs`. Reads are not kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Files.h"

namespace support {

struct DiskOp {
    enum class Kind { kCreate, kWrite, kTruncate, kSync, kRename, kLink, kRemove, kFolderSync };

    Kind kind;
    /// Absolute, as the system was given it.
    std::string path;
    /// The new name of a rename, or the second name that a link gives.
    std::string target;
    /// Where a write begins, or the size that a truncation leaves.
    std::uint64_t offset = 0;
    std::string bytes;

    /// For reports, without the bytes.
    std::string text() const;
};

class DiskLog final : public engine::FileObserver {
public:
    const std::vector<DiskOp>& ops() const { return ops_; }
    std::size_t size() const { return ops_.size(); }
    void add(DiskOp op) { ops_.push_back(std::move(op)); }
    void clear() { ops_.clear(); }

    /// The paths, of those changed, that are not within `folder`.
    std::vector<std::string> pathsOutside(const std::string& folder) const;

    void changed(const engine::FileChange& change) override;

private:
    std::vector<DiskOp> ops_;
};

}  // namespace support
