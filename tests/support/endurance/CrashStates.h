/// The states in which a crash can leave a folder, from what it held before and each change made to it since, in order.
///
/// A *kill* at boundary k leaves changes 0 to k-1, all of them: the system keeps what it was given. A *power cut* at k
/// leaves each file as its last sync left it, and of the writes to it since, a choice: none, each first few of them
/// (all files' in their order), those with the last one cut short (to half its bytes, or to one sector of 512), or all
/// but one. A creation, rename, link or removal that no later sync of a folder has made lasting may be undone, in any
/// combination in which no change kept builds on one undone; those undone are tried with none of the unsynced writes.
/// A folder's sync makes all changes of names before it last, in any folder, as a file system that journals does.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/wfkit/DiskLog.h"

namespace support {

/// The files of a folder, by their names within it.
using Folder = std::map<std::string, std::string>;

/// The files that are under `path`, by name; a file in a folder within it is named with that folder.
Folder readFolder(const std::string& path);
/// Puts them into `path`, which must be empty.
void writeFolder(const std::string& path, const Folder& files);
std::size_t hashOf(const Folder& files);

struct CrashState {
    /// "killed" or "power cut".
    bool isKill = true;
    /// How many changes had been made.
    std::size_t boundary = 0;
    /// What the power cut kept.
    std::string choice;
    Folder files;

    std::string text() const;
};

class CrashStates {
public:
    /// `before` is what the folder at `path` held, and lasts; `ops` are all within it.
    CrashStates(std::string path, Folder before, std::vector<DiskOp> ops);

    std::size_t boundaries() const { return ops_.size() + 1; }
    const std::vector<DiskOp>& ops() const { return ops_; }
    /// Boundary by boundary, the kill and then each power cut there; the same files may come more than once.
    void forEach(const std::function<void(const CrashState&)>& visit) const;

private:
    std::string path_;
    Folder before_;
    std::vector<DiskOp> ops_;
};

}  // namespace support
