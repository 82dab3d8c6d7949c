/// The application's four directories. Every name goes through `resolve`, so none can reach outside them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Error.h"

namespace engine {

enum class Directory { kResource, kDocuments, kTemporary, kCaches };

/// The most that a file read whole may hold: far more than any save, settings file or document of the application.
inline constexpr std::size_t kMaxReadSize = 16 << 20;

/// A file that is there but cannot be read.
class ReadError : public Error {
public:
    ReadError(const std::string& path, int code, std::string reason, bool isUnfit);

    /// The system's error number, or 0 when it gave none.
    int code() const { return code_; }
    const std::string& reason() const { return reason_; }
    /// Not a regular file, or larger than `kMaxReadSize`: nothing that the application writes, and nothing that a
    /// later attempt would read.
    bool isUnfit() const { return isUnfit_; }

private:
    int code_;
    std::string reason_;
    bool isUnfit_;
};

/// Nothing when there is no such file; a `ReadError` when there is one that cannot be read. Only a regular file is
/// read, of at most `kMaxReadSize` bytes and no further than the size it had when opened, so a FIFO, a device or a file
/// that grows never blocks or floods the caller. A link is followed: the checks apply to what it leads to.
std::optional<std::string> readFile(const std::string& path);

/// A file that could not be written, with the system's error number: 0 for a file that is not a regular one.
class WriteError : public Error {
public:
    WriteError(const std::string& path, int code, bool isOpening);

    int code() const { return code_; }
    /// It failed as it was opened, before anything was written.
    bool isOpening() const { return isOpening_; }

private:
    int code_;
    bool isOpening_;
};

/// By the system's error number for a write that failed: the disk, or the file's quota, has no room for it (a file at
/// its largest allowed size counts too)...
bool isNoRoomError(int errorNumber);
/// ... or the file, its folder or its disk may be read but not written.
bool isReadOnlyError(int errorNumber);

/// A change that `Files` has made on the disk, told once the system has taken it.
struct FileChange {
    enum class Kind {
        /// A new, empty file.
        kCreate,
        /// `bytes` at `offset`.
        kWrite,
        /// The file's content reached the disk.
        kSync,
        /// `path` is now called `target`, replacing what had that name.
        kRename,
        /// `path` is now also called `target`, which was free.
        kLink,
        /// `path` was emptied.
        kTruncate,
        kRemove,
        /// The creations, renames and removals in the folder `path` reached the disk.
        kFolderSync,
    };

    Kind kind;
    std::string_view path;
    std::string_view target;
    std::uint64_t offset = 0;
    std::string_view bytes;
};

/// Hears of every change that a `Files` makes, in order; reads are not told. For watching what the application does to
/// its folders: it must not change them itself.
class FileObserver {
public:
    virtual ~FileObserver() = default;
    virtual void changed(const FileChange& change) = 0;
};

struct DirectoryPaths {
    std::string resource;
    std::string documents;
    std::string temporary;
    std::string caches;
};

class Files {
public:
    /// `observer`, when there is one, must outlive this.
    explicit Files(DirectoryPaths paths, FileObserver* observer = nullptr)
        : paths_(std::move(paths)), observer_(observer) {}

    /// Not empty, not absolute, and without "..".
    static bool isValidName(std::string_view name);
    /// The full path. Throws for a name that is not valid.
    std::string resolve(std::string_view name, Directory directory) const;

    bool exists(std::string_view name, Directory directory) const;
    /// As `readFile`, by name.
    std::optional<std::string> read(std::string_view name, Directory directory) const;

    /// These throw on failure, with the cause, and in the resources. What they change survives a power cut once they
    /// return, but for `append`, `overwrite` and `remove`, whose change of names waits for `syncFolder`.
    ///
    /// `write` replaces the file whole or not at all; `writeNew` is the same but leaves a file that is there and
    /// returns false.
    void write(std::string_view name, Directory directory, std::string_view content) const;
    bool writeNew(std::string_view name, Directory directory, std::string_view content) const;
    /// Adds only to a regular file.
    void append(std::string_view name, Directory directory, std::string_view content) const;
    /// Writes the file in place, and syncs it: made when missing, emptied only when it is a regular file, and never
    /// through a link. Throws `WriteError`.
    void overwrite(std::string_view name, Directory directory, std::string_view content) const;
    void rename(std::string_view from, std::string_view to, Directory directory) const;
    /// As `rename`, but leaves a file that is already called `to` and returns false.
    bool renameNew(std::string_view from, std::string_view to, Directory directory) const;
    /// A second name for a file, unless `to` is taken: then false.
    bool linkNew(std::string_view from, std::string_view to, Directory directory) const;
    /// False when there was no such file.
    bool remove(std::string_view name, Directory directory) const;
    /// Makes the creations, renames and removals in the folder that holds `name` survive a power cut.
    void syncFolder(std::string_view name, Directory directory) const;

private:
    const std::string& pathOf(Directory directory) const;
    std::string resolveWritable(std::string_view name, Directory directory) const;
    bool writeWhole(std::string_view name, Directory directory, std::string_view content, bool replaces) const;
    void syncFolderOf(const std::string& path) const;
    void tell(const FileChange& change) const {
        if (observer_) observer_->changed(change);
    }

    DirectoryPaths paths_;
    FileObserver* observer_;
};

}  // namespace engine
