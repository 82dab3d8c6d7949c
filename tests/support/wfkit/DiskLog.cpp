/*
 * Turns the observer's file changes into `DiskOp` records, puts them into words for reports, and
 * finds the paths that leave a given folder.
 */
#include "support/wfkit/DiskLog.h"

#include <fmt/format.h>

namespace support {

std::string DiskOp::text() const {
    switch (kind) {
        case Kind::kCreate: return fmt::format("create {}", path);
        case Kind::kWrite: return fmt::format("write {} bytes to {} at {}", bytes.size(), path, offset);
        case Kind::kTruncate: return fmt::format("truncate {} to {}", path, offset);
        case Kind::kSync: return fmt::format("sync {}", path);
        case Kind::kRename: return fmt::format("rename {} to {}", path, target);
        case Kind::kLink: return fmt::format("link {} as {}", path, target);
        case Kind::kRemove: return fmt::format("remove {}", path);
        case Kind::kFolderSync: return fmt::format("sync the folder {}", path);
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

std::vector<std::string> DiskLog::pathsOutside(const std::string& folder) const {
    // With the slash, "/data/app" does not take in "/data/app2/x".
    const std::string prefix = folder + "/";
    const auto isInside = [&](const std::string& path) {
        // Paths are compared as text and not resolved, so one with "/../" in it counts as outside
        // even if it would lead back in.
        return path == folder || (path.starts_with(prefix) && path.find("/../") == std::string::npos);
    };
    std::vector<std::string> outside;
    for (const DiskOp& op : ops_) {
        if (!isInside(op.path)) outside.push_back(op.path);
        // A rename or link can leave the folder through its second name alone. Other records have
        // an empty target.
        if (!op.target.empty() && !isInside(op.target)) outside.push_back(op.target);
    }
    return outside;
}

void DiskLog::changed(const engine::FileChange& change) {
    using From = engine::FileChange::Kind;
    using To = DiskOp::Kind;
    To kind = To::kCreate;
    switch (change.kind) {
        case From::kCreate: kind = To::kCreate; break;
        case From::kWrite: kind = To::kWrite; break;
        case From::kSync: kind = To::kSync; break;
        case From::kRename: kind = To::kRename; break;
        case From::kLink: kind = To::kLink; break;
        case From::kTruncate: kind = To::kTruncate; break;
        case From::kRemove: kind = To::kRemove; break;
        case From::kFolderSync: kind = To::kFolderSync; break;
    }
    // The text and bytes are copied into strings of the record's own, so it can be kept after the
    // call.
    add({.kind = kind,
         .path = std::string(change.path),
         .target = std::string(change.target),
         .offset = change.offset,
         .bytes = std::string(change.bytes)});
}

}  // namespace support
