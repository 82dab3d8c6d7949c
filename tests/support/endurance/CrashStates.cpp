/*
 * Works out what a folder can look like after a crash, from its contents at the start and the list
 * of changes made to it. CrashStates::forEach replays the changes one by one on a Disk and, before
 * the first and after each, hands out what a killed process leaves and what a power cut may leave.
 * Disk keeps contents apart from names, because syncing a file makes its contents last and syncing
 * the folder makes its names last. A kill keeps everything written so far; a power cut keeps what
 * was synced plus some choice of the rest. The free functions carry folders between the disk and
 * memory and hash them.
 */
#include "support/endurance/CrashStates.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Error.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using Kind = DiskOp::Kind;

/// What the disk has of one file, whatever its names.
struct Inode {
    /// As of its last sync.
    std::string lasting;
    // What running programs read, and so what a kill leaves behind. It equals `lasting` right
    // after a sync.
    std::string current;
};

/// A creation, rename or removal.
struct NameChange {
    Kind kind;
    std::string name;
    // Empty for a creation or a removal, which shareAName has to allow for.
    std::string target;
    // Not set for a removal, where namesKeeping does not read it.
    std::size_t inode = 0;
};

/// A write or truncation since its file's last sync.
struct Pending {
    std::size_t inode;
    // Points into the caller's list of operations, which must stay in place as long as the Disk is
    // used.
    const DiskOp* op;
};

// Puts the first `length` bytes of a write into the content; fewer than op.bytes holds make a torn
// write. A truncation ignores `length`.
void apply(std::string& content, const DiskOp& op, std::size_t length) {
    if (op.kind == Kind::kTruncate) {
        content.resize(op.offset);
        return;
    }
    // A write past the end fills the gap with zeros, as a file system does. With 3 bytes there, 2
    // bytes written at offset 5 make 7, of which the fourth and fifth are zero. Leaving out an
    // earlier write can open such a gap too.
    if (content.size() < op.offset + length) content.resize(op.offset + length);
    content.replace(op.offset, length, op.bytes, 0, length);
}

/// The disk as the changes so far have left it, and what of it lasts.
class Disk {
public:
    // Files that were there at the start count as synced, in their contents and in their names.
    Disk(const std::string& path, const Folder& before) : path_(path) {
        for (const auto& [name, content] : before) {
            names_[name] = inodes_.size();
            inodes_.push_back({content, content});
        }
        firstNames_ = names_;
    }

    void apply(const DiskOp& op) {
        // Handled before nameOf, which would reject the path of the folder itself. From here on no
        // power cut undoes the changes of names made so far; unsynced contents stay unsynced.
        if (op.kind == Kind::kFolderSync) {
            lastingChanges_ = changes_.size();
            return;
        }
        const std::string name = nameOf(op.path);
        switch (op.kind) {
            case Kind::kCreate:
                // Opening a file that exists changes no name and must not give it a new, empty
                // inode.
                if (names_.contains(name)) return;
                names_[name] = inodes_.size();
                // Takes the index before the inode is added, when the size is still the number
                // that the new one will get.
                changes_.push_back({.kind = op.kind, .name = name, .inode = inodes_.size()});
                inodes_.emplace_back();
                return;
            case Kind::kWrite:
            case Kind::kTruncate: {
                const std::size_t inode = inodeOf(name);
                // Qualified because the member function of the same name hides the free one.
                support::apply(inodes_[inode].current, op, op.bytes.size());
                pending_.push_back({inode, &op});
                return;
            }
            case Kind::kSync: {
                const std::size_t inode = inodeOf(name);
                inodes_[inode].lasting = inodes_[inode].current;
                // These writes are now part of `lasting`, so keeping them would apply them a
                // second time. Writes to other files stay pending, and so does the name of this
                // one until the folder is synced.
                std::erase_if(pending_, [inode](const Pending& write) { return write.inode == inode; });
                return;
            }
            case Kind::kRename: {
                const std::string target = nameOf(op.target);
                const std::size_t inode = inodeOf(name);
                // The old name goes before the new one is set, so a rename of a file to its own
                // name does not lose it. A file that was replaced keeps its inode, because a power
                // cut can undo the rename and bring it back.
                names_.erase(name);
                names_[target] = inode;
                changes_.push_back({.kind = op.kind, .name = name, .target = target, .inode = inode});
                return;
            }
            case Kind::kLink: {
                const std::string target = nameOf(op.target);
                const std::size_t inode = inodeOf(name);
                // Both names now lead to one inode, so a later write through either shows under
                // both.
                names_[target] = inode;
                changes_.push_back({.kind = op.kind, .name = name, .target = target, .inode = inode});
                return;
            }
            case Kind::kRemove:
                // Removing a name that is not there changes nothing and is not recorded.
                if (names_.erase(name) > 0) changes_.push_back({.kind = op.kind, .name = name});
                return;
            case Kind::kFolderSync: return;
        }
    }

    // The state that a kill leaves: the system still holds the unsynced writes and will finish
    // them.
    Folder now() const {
        Folder files;
        for (const auto& [name, inode] : names_) files[name] = inodes_[inode].current;
        return files;
    }

    /// Each power cut here.
    void forEachCut(const std::function<void(std::string, Folder)>& visit) const {
        const std::size_t count = pending_.size();
        visit("none of the unsynced writes", withWrites(names_, 0, 0, std::nullopt));
        // Goes through the ways in which the pending writes can be lost while all names last. For
        // two writes of 1000 bytes it visits the first whole, cut to 500 and cut to 512, both
        // without the first, then both with the second whole and cut likewise, and both without
        // the second. That last state equals the first write alone, so a visitor may see the same
        // files twice.
        for (std::size_t kept = 1; kept <= count; ++kept) {
            visit(fmt::format("the first {} of {} unsynced writes", kept, count), withWrites(names_, kept, 0, {}));
            const DiskOp& last = *pending_[kept - 1].op;
            // A truncation cannot be cut, and half of a single byte would be no write at all.
            if (last.kind == Kind::kWrite && last.bytes.size() > 1) {
                visit(fmt::format("the first {} of {} unsynced writes, the last cut to half", kept, count),
                      withWrites(names_, kept, 0, last.bytes.size() / 2));
            }
            if (last.kind == Kind::kWrite && last.bytes.size() > kSector) {
                visit(fmt::format("the first {} of {} unsynced writes, the last cut to a sector", kept, count),
                      withWrites(names_, kept, 0, kSector));
            }
            // With one pending write, leaving it out is the state already visited at the top.
            if (count > 1) {
                visit(fmt::format("all {} unsynced writes but number {}", count, kept),
                      withWrites(names_, count, kept, {}));
            }
        }
        const std::size_t unsynced = changes_.size() - lastingChanges_;
        if (unsynced > kMostUndoneApart) {
            for (std::size_t undone = 1; undone <= unsynced; ++undone) {
                std::vector<bool> latest(unsynced, false);
                // Marks the end of the list: with 12 unsynced changes and 3 undone, those at 9, 10
                // and 11. A latest run can be undone without asking canUndo, as no kept change
                // comes after it.
                std::fill(latest.end() - static_cast<std::ptrdiff_t>(undone), latest.end(), true);
                visit(fmt::format("the last {} of {} changes of names undone, and none of the unsynced writes", undone,
                                  unsynced),
                      withWrites(namesKeeping(latest), 0, 0, std::nullopt));
            }
            return;
        }
        // Each bit stands for one unsynced change, the lowest for the earliest, so 5 undoes the
        // first and the third. It starts at 1 because 0 undoes nothing, which was visited above.
        // Ten changes make 1023 rounds, and each further one would double that.
        for (std::uint32_t bits = 1; bits < (1U << unsynced); ++bits) {
            std::vector<bool> undone(unsynced);
            std::string which;
            for (std::size_t change = 0; change < unsynced; ++change) {
                undone[change] = (bits >> change & 1U) != 0;
                if (undone[change]) which += fmt::format(" {}", change + 1);
            }
            if (!canUndo(undone)) continue;
            visit(fmt::format("changes of names{} of {} undone, and none of the unsynced writes", which, unsynced),
                  withWrites(namesKeeping(undone), 0, 0, std::nullopt));
        }
    }

private:
    static constexpr std::size_t kSector = 512;
    /// Unsynced changes of names reach the disk in any order, but none before one that it builds on: one on a name
    /// that an earlier change made, moved or removed. Up to this many are undone in every such combination; past it,
    /// only the latest ones, as a journal keeps them in order.
    static constexpr std::size_t kMostUndoneApart = 10;

    std::string nameOf(const std::string& path) const {
        // The slash keeps a neighbour out: with the folder /a/saves, /a/saves/x becomes x, while
        // /a/saves2/x is refused. So path_ must not end in a slash itself.
        engine::require(path.starts_with(path_ + "/"), fmt::format("{} is outside {}", path, path_));
        return path.substr(path_.size() + 1);
    }

    std::size_t inodeOf(const std::string& name) const {
        const auto found = names_.find(name);
        // Looking the name up with [] would quietly add it with inode 0 and mix up two files, so a
        // missing name is an error.
        engine::require(found != names_.end(), fmt::format("{} is changed but is not there", name));
        return found->second;
    }

    static bool shareAName(const NameChange& first, const NameChange& second) {
        const auto has = [](const NameChange& change, const std::string& name) {
            // Two creations both have an empty target, which must not count as a name in common.
            return !name.empty() && (change.name == name || change.target == name);
        };
        return has(second, first.name) || has(second, first.target);
    }

    /// Whether a power cut can undo these unsynced changes, by their order from the first unsynced one, and keep the
    /// others: no change kept builds on one undone.
    bool canUndo(const std::vector<bool>& undone) const {
        // With the creation of a.tmp followed by its rename to a, undoing only the creation is
        // refused, because the kept rename needs a.tmp; undoing only the rename is allowed.
        // Checking pairs is enough for longer chains, as a link in between is itself either kept
        // or undone and is checked as such.
        for (std::size_t kept = 0; kept < undone.size(); ++kept) {
            if (undone[kept]) continue;
            for (std::size_t earlier = 0; earlier < kept; ++earlier) {
                if (undone[earlier] &&
                    shareAName(changes_[lastingChanges_ + earlier], changes_[lastingChanges_ + kept])) {
                    return false;
                }
            }
        }
        return true;
    }

    /// The names after every change but the unsynced ones in `undone`.
    std::map<std::string, std::size_t> namesKeeping(const std::vector<bool>& undone) const {
        // Replays from the names at the start, since names_ already has every change in it and a
        // replaced file could not be found there again.
        std::map<std::string, std::size_t> names = firstNames_;
        for (std::size_t index = 0; index < changes_.size(); ++index) {
            // `undone` begins at the first unsynced change, hence the subtraction; the changes
            // before it are always replayed.
            if (index >= lastingChanges_ && undone[index - lastingChanges_]) continue;
            const NameChange& change = changes_[index];
            if (change.kind == Kind::kCreate) names[change.name] = change.inode;
            if (change.kind == Kind::kRemove) names.erase(change.name);
            if (change.kind == Kind::kRename) names.erase(change.name);
            if (change.kind == Kind::kRename || change.kind == Kind::kLink) names[change.target] = change.inode;
        }
        return names;
    }

    /// With the first `kept` unsynced writes but number `skipped` (from 1; 0 skips none), and the last of them cut to
    /// `cut` bytes.
    Folder withWrites(const std::map<std::string, std::size_t>& names, std::size_t kept, std::size_t skipped,
                      std::optional<std::size_t> cut) const {
        std::vector<std::string> contents;
        contents.reserve(inodes_.size());
        // Starts from the synced contents. Those in `current` already include the writes that may
        // have to be left out.
        for (const Inode& inode : inodes_) contents.push_back(inode.lasting);
        for (std::size_t index = 0; index < kept; ++index) {
            if (index + 1 == skipped) continue;
            const DiskOp& op = *pending_[index].op;
            const bool isLast = index + 1 == kept;
            // Only the last write kept can be torn, and the ones before it go in whole.
            support::apply(contents[pending_[index].inode], op, isLast && cut ? *cut : op.bytes.size());
        }
        Folder files;
        // Contents that no name leads to drop out here, and two names of one inode get the same
        // contents.
        for (const auto& [name, inode] : names) files[name] = contents[inode];
        return files;
    }

    std::string path_;
    // Only ever grows, even when a file is removed or replaced, so the indexes held by names,
    // changes and pending writes stay valid.
    std::vector<Inode> inodes_;
    std::map<std::string, std::size_t> names_;
    std::map<std::string, std::size_t> firstNames_;
    std::vector<NameChange> changes_;
    // How many of changes_, counted from the front, a folder sync has made last.
    std::size_t lastingChanges_ = 0;
    // In the order in which they were made, across all files. forEachCut relies on it when it
    // keeps the first few.
    std::vector<Pending> pending_;
};

}  // namespace

// The names are relative to `path`, subfolders included, just as Disk names its files. Empty
// folders leave no trace in the result.
Folder readFolder(const std::string& path) {
    Folder files;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream content;
        content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[fs::relative(entry.path(), path)] = content.str();
    }
    return files;
}

// Writes over files of the same name but removes no others, so the folder must be empty to end up
// with exactly these files.
void writeFolder(const std::string& path, const Folder& files) {
    for (const auto& [name, content] : files) {
        const fs::path file = fs::path(path) / name;
        // An output stream creates a file but not the folders above it.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
}

// Equal folders give equal hashes within one run; different ones may collide, though rarely. Names
// count as well as contents, so a renamed file changes the result.
std::size_t hashOf(const Folder& files) {
    std::size_t hash = files.size();
    for (const auto& [name, content] : files) {
        for (const std::string_view part : {std::string_view(name), std::string_view(content)}) {
            hash = (hash ^ std::hash<std::string_view>{}(part)) * 0x100000001b3ull + part.size();
        }
    }
    return hash;
}

// `choice` is used only for a power cut, as a kill has just one outcome at each boundary.
std::string CrashState::text() const {
    if (isKill) return fmt::format("killed after {} changes", boundary);
    return fmt::format("power cut after {} changes, with {}", boundary, choice);
}

CrashStates::CrashStates(std::string path, Folder before, std::vector<DiskOp> ops)
    : path_(std::move(path)), before_(std::move(before)), ops_(std::move(ops)) {}

// Three operations have four boundaries, 0 to 3, and an empty list still has one. A state lives
// only for the call of `visit`, so a visitor that wants to keep it must copy it.
void CrashStates::forEach(const std::function<void(const CrashState&)>& visit) const {
    Disk disk(path_, before_);
    for (std::size_t boundary = 0;; ++boundary) {
        visit({.isKill = true, .boundary = boundary, .files = disk.now()});
        disk.forEachCut([&](std::string choice, Folder files) {
            visit({.isKill = false, .boundary = boundary, .choice = std::move(choice), .files = std::move(files)});
        });
        // Returns only after the last state has been visited, and before the index would run past
        // the operations.
        if (boundary == ops_.size()) return;
        // Passes the element of ops_ itself and not a copy, because the disk keeps its address
        // among the pending writes.
        disk.apply(ops_[boundary]);
    }
}

}  // namespace support
