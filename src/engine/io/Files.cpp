/*
 * Reads, writes, renames, links and removes files under a few base directories, through POSIX
 * calls. A name is checked and joined to its directory by `resolve`, and whatever changes files
 * goes through `resolveWritable`, which refuses the resources. Whole files are written as a synced
 * draft that is then renamed into place, whereas `append` and `overwrite` work on the file itself.
 * Changes are reported to an observer once the system has made them, in that order. Failures
 * travel in `errno`, so it has to be read or saved before another call can alter it.
 */
#include "engine/io/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Throws with the cause that the last system call left.
[[noreturn]] void fail(std::string_view action, const std::string& path) {
    const std::string cause = std::generic_category().message(errno);
    throw Error(fmt::format("cannot {} {}: {}", action, path, cause));
}

bool wasMissing() {
    // ENOTDIR means that something along the path is a file rather than a folder, so nothing can
    // exist below it.
    return errno == ENOENT || errno == ENOTDIR;
}

/// A descriptor, closed with it. One opened to write may tell an observer of what it writes, as `path`.
class OpenFile {
public:
    // Takes ownership of the descriptor. The -1 of a failed open is accepted and shows in
    // `isOpen`.
    explicit OpenFile(int descriptor, FileObserver* observer = nullptr, std::string path = {})
        : descriptor_(descriptor), observer_(observer), path_(std::move(path)) {}
    OpenFile(OpenFile&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)),
          observer_(other.observer_),
          path_(std::move(other.path_)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(); }

    /// Keeps the system's error number of what failed before.
    void close() {
        const int cause = errno;
        // Resetting the descriptor makes a second close, such as the destructor's, do nothing.
        if (isOpen()) ::close(std::exchange(descriptor_, -1));
        errno = cause;
    }

    bool isOpen() const { return descriptor_ >= 0; }

    int descriptor() const { return descriptor_; }
    bool flush() const { return ::fsync(descriptor_) == 0; }

    /// Up to `limit` bytes, or to the end when that comes first.
    bool readAll(std::string& content, std::size_t limit) const {
        content.resize(limit);
        std::size_t filled = 0;
        while (filled < limit) {
            // One read may give less than was asked for, hence the loop. An interrupted read gives
            // -1 with EINTR, adds nothing and is tried again.
            const ssize_t count = ::read(descriptor_, content.data() + filled, limit - filled);
            if (count == 0) break;
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) filled += count;
        }
        // A file that shrank since its size was taken ends early, so the unused rest is cut off.
        content.resize(filled);
        return true;
    }

    /// From where the file is, which is `offset` bytes in; the observer hears of each piece that the system takes.
    bool writeAll(std::string_view content, std::uint64_t offset) const {
        while (!content.empty()) {
            const ssize_t count = ::write(descriptor_, content.data(), content.size());
            if (count < 0 && errno != EINTR) return false;
            // Reached with -1 only after an interruption, in which case nothing was written and
            // the same bytes are tried again.
            if (count <= 0) continue;
            const auto taken = static_cast<std::size_t>(count);
            if (observer_) {
                observer_->changed({.kind = FileChange::Kind::kWrite,
                                    .path = path_,
                                    .offset = offset,
                                    .bytes = content.substr(0, taken)});
            }
            // If 10 bytes are to go to offset 100 and the system takes 4, the observer hears of 4
            // bytes at 100, then of the rest from 104 on.
            offset += taken;
            content.remove_prefix(taken);
        }
        return true;
    }

private:
    int descriptor_;
    FileObserver* observer_;
    std::string path_;
};

/// `path` opened to write, made when it is missing, which the observer then hears of; `status` is what was opened.
/// Not open, with the system's error number, when the open or the look at what it opened failed.
OpenFile openToWrite(const std::string& path, int flags, mode_t mode, FileObserver* observer, struct stat& status) {
    // Only an observer needs to know whether the open made the file.
    const bool existed = observer && ::lstat(path.c_str(), &status) == 0;
    // As for reading, a FIFO is neither waited for nor written.
    OpenFile file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | flags, mode), observer, path);
    // Closing keeps the error number of `fstat`, so the caller can report it as it would a failed
    // open.
    if (file.isOpen() && ::fstat(file.descriptor(), &status) != 0) file.close();
    if (file.isOpen() && observer && !existed) observer->changed({.kind = FileChange::Kind::kCreate, .path = path});
    return file;
}

ReadError systemReadError(const std::string& path) {
    // Copied first, as building the strings below may change `errno`.
    const int code = errno;
    return {path, code, std::generic_category().message(code), /*isUnfit=*/false};
}

/// Fails with EEXIST when `to` is there.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL and ENOSYS say that the flag or the call is not supported. Any other error, EEXIST
    // among them, is the answer itself.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a second name, then the first removed, comes to the same.
    return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
}

/// A failure shows, with its cause, when the file itself is opened.
void makeFoldersFor(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
}

}  // namespace

ReadError::ReadError(const std::string& path, int code, std::string reason, bool isUnfit)
    : Error(fmt::format("cannot read {}: {}", path, reason)),
      code_(code),
      reason_(std::move(reason)),
      isUnfit_(isUnfit) {}

// A `code` of 0 stands for no system error: the path was opened but led to something other than a
// regular file.
WriteError::WriteError(const std::string& path, int code, bool isOpening)
    : Error(fmt::format("cannot write {}: {}", path,
                        code == 0 ? "it is not a regular file" : std::generic_category().message(code))),
      code_(code),
      isOpening_(isOpening) {}

bool isNoRoomError(int errorNumber) {
    // Besides a full disk, this covers a used-up quota and a file that would pass the largest size
    // allowed.
    return errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG;
}

bool isReadOnlyError(int errorNumber) {
    return errorNumber == EROFS || errorNumber == EACCES || errorNumber == EPERM;
}

std::optional<std::string> readFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that may never come.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // Only a missing file gives nothing; every other failure below throws.
    if (!file.isOpen() && wasMissing()) return std::nullopt;
    struct stat status {};
    // Looks at the opened descriptor rather than the path, so the checks hold for the very file
    // that is read, even if the name is given to another meanwhile.
    if (!file.isOpen() || ::fstat(file.descriptor(), &status) != 0) throw systemReadError(path);
    // Opening a folder to read succeeds, so it has to be recognised here.
    if (S_ISDIR(status.st_mode)) throw ReadError(path, EISDIR, std::generic_category().message(EISDIR), true);
    if (!S_ISREG(status.st_mode)) throw ReadError(path, 0, "it is not a regular file", true);
    const auto size = static_cast<std::size_t>(status.st_size);
    // Checked before `readAll`, which allocates the full size at once. The shift by 20 turns bytes
    // into units of 1,048,576.
    if (size > kMaxReadSize) throw ReadError(path, EFBIG, fmt::format("it is over {} MB", kMaxReadSize >> 20), true);

    std::string content;
    if (!file.readAll(content, size)) throw systemReadError(path);
    return content;
}

bool Files::isValidName(std::string_view name) {
    // A leading slash would make the path absolute in form, and a zero byte would end it early
    // once it is passed on as a C string.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    // The added slashes let one search find ".." at the start, in the middle or at the end: "a/.."
    // becomes "/a/../" and is refused, while "a..b" passes.
    return fmt::format("/{}/", name).find("/../") == std::string::npos;
}

std::string Files::resolve(std::string_view name, Directory directory) const {
    if (!isValidName(name)) throw Error(fmt::format("\"{}\" is not a valid file name", name));
    const std::string& base = pathOf(directory);
    require(!base.empty(), "this device lacks a directory that the application needs");
    return fmt::format("{}/{}", base, name);
}

const std::string& Files::pathOf(Directory directory) const {
    switch (directory) {
        case Directory::kResource: return paths_.resource;
        case Directory::kDocuments: return paths_.documents;
        case Directory::kTemporary: return paths_.temporary;
        case Directory::kCaches: break;
    }
    return paths_.caches;
}

std::string Files::resolveWritable(std::string_view name, Directory directory) const {
    // Each method here that changes files resolves its names through this check; reading and
    // `exists` do not.
    if (directory == Directory::kResource) throw Error(fmt::format("cannot change {}: resources are read-only", name));
    return resolve(name, directory);
}

bool Files::exists(std::string_view name, Directory directory) const {
    std::error_code ignored;
    // The name is checked first because `resolve` would throw for an invalid one, which here
    // simply does not exist. An error of the file system also counts as absent.
    return isValidName(name) && fs::exists(resolve(name, directory), ignored);
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    return readFile(resolve(name, directory));
}

void Files::write(std::string_view name, Directory directory, std::string_view content) const {
    // The result can be ignored: with `replaces` set, a failure throws and false is never
    // returned.
    writeWhole(name, directory, content, /*replaces=*/true);
}

bool Files::writeNew(std::string_view name, Directory directory, std::string_view content) const {
    return writeWhole(name, directory, content, /*replaces=*/false);
}

bool Files::writeWhole(std::string_view name, Directory directory, std::string_view content, bool replaces) const {
    const std::string path = resolveWritable(name, directory);
    makeFoldersFor(path);
    // The draft lies in the same folder as its target, and so normally on the same file system, as
    // a rename requires. A reader of `path` then sees either the old content or the new, never a
    // part.
    std::string draft = path + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    // Made after `mkostemp` has put the real name into `draft`, because the observer is given this
    // copy.
    const OpenFile file(descriptor, observer_, draft);
    if (!file.isOpen()) fail("write", path);
    using enum FileChange::Kind;
    tell({.kind = kCreate, .path = draft});
    // Synced before the rename; otherwise a crash could leave the final name on a file whose
    // content never reached the disk.
    if (file.writeAll(content, 0) && file.flush()) {
        tell({.kind = kSync, .path = draft});
        const bool placed =
            replaces ? std::rename(draft.c_str(), path.c_str()) == 0 : renameWithoutReplacing(draft, path);
        if (placed) {
            tell({.kind = kRename, .path = draft, .target = path});
            // Makes the new name itself last through a crash. If this throws, the file is already
            // in place under `path`.
            syncFolderOf(path);
            return true;
        }
    }

    // Saved because `unlink` and the observer may change it, and both the test for EEXIST and the
    // final message need the original cause.
    const int cause = errno;
    if (::unlink(draft.c_str()) == 0) tell({.kind = kRemove, .path = draft});
    if (cause == EEXIST && !replaces) return false;
    errno = cause;
    fail("write", path);
}

void Files::append(std::string_view name, Directory directory, std::string_view content) const {
    const std::string path = resolveWritable(name, directory);
    makeFoldersFor(path);
    struct stat status {};
    // O_APPEND puts each write at the end of the file, and the size in `status` is that end as an
    // offset for the observer. A new file is open to its owner only.
    const OpenFile file = openToWrite(path, O_APPEND, S_IRUSR | S_IWUSR, observer_, status);
    if (!file.isOpen()) fail("write", path);
    if (!S_ISREG(status.st_mode)) throw Error(fmt::format("cannot write {}: it is not a regular file", path));
    // Nothing is synced here, unlike in `overwrite`, so a crash may still lose what was appended.
    if (!file.writeAll(content, static_cast<std::uint64_t>(status.st_size))) fail("write", path);
}

void Files::overwrite(std::string_view name, Directory directory, std::string_view content) const {
    const std::string path = resolveWritable(name, directory);
    makeFoldersFor(path);
    struct stat status {};
    // Not emptied as it is opened: a device in its place is not written, and not a byte of what a link leads to
    // changes.
    const OpenFile file = openToWrite(path, O_NOFOLLOW | O_NOCTTY, 0666, observer_, status);
    if (!file.isOpen()) throw WriteError(path, errno, true);
    if (!S_ISREG(status.st_mode)) throw WriteError(path, 0, true);
    using enum FileChange::Kind;
    // An empty or new file needs no truncation, and the observer hears of none.
    if (status.st_size > 0) {
        // Still reported as a failure of opening, since no new content has been written yet.
        if (::ftruncate(file.descriptor(), 0) != 0) throw WriteError(path, errno, true);
        tell({.kind = kTruncate, .path = path});
    }
    // From here on the old content is gone, so a failure can leave the file empty or partly
    // written; the false tells the caller so.
    if (!file.writeAll(content, 0) || !file.flush()) throw WriteError(path, errno, false);
    tell({.kind = kSync, .path = path});
}

void Files::rename(std::string_view from, std::string_view to, Directory directory) const {
    const std::string source = resolveWritable(from, directory);
    const std::string target = resolveWritable(to, directory);
    // Replaces a `target` that is already there. The folder of `target` must exist, as none is
    // made here.
    if (std::rename(source.c_str(), target.c_str()) != 0) fail("rename", source);
    tell({.kind = FileChange::Kind::kRename, .path = source, .target = target});
    syncFolderOf(target);
}

bool Files::renameNew(std::string_view from, std::string_view to, Directory directory) const {
    const std::string source = resolveWritable(from, directory);
    const std::string target = resolveWritable(to, directory);
    if (!renameWithoutReplacing(source, target)) {
        // The target is taken, which is an answer and not an error; `source` keeps its name.
        if (errno == EEXIST) return false;
        fail("rename", source);
    }
    tell({.kind = FileChange::Kind::kRename, .path = source, .target = target});
    syncFolderOf(target);
    return true;
}

bool Files::linkNew(std::string_view from, std::string_view to, Directory directory) const {
    const std::string source = resolveWritable(from, directory);
    const std::string target = resolveWritable(to, directory);
    // Both names then lead to the same file: `overwrite` through one shows through the other,
    // while `write` gives only its own name a new file.
    if (::link(source.c_str(), target.c_str()) != 0) {
        if (errno == EEXIST) return false;
        fail("link", source);
    }
    tell({.kind = FileChange::Kind::kLink, .path = source, .target = target});
    syncFolderOf(target);
    return true;
}

bool Files::remove(std::string_view name, Directory directory) const {
    const std::string path = resolveWritable(name, directory);
    // Removes a name, not a folder. The folder is not synced, so the name may return after a crash
    // unless `syncFolder` follows.
    if (::unlink(path.c_str()) == 0) {
        tell({.kind = FileChange::Kind::kRemove, .path = path});
        return true;
    }
    if (!wasMissing()) fail("remove", path);
    return false;
}

void Files::syncFolder(std::string_view name, Directory directory) const {
    // `name` is that of an entry, and the folder holding it is synced: "a/b" syncs "a".
    syncFolderOf(resolveWritable(name, directory));
}

void Files::syncFolderOf(const std::string& path) const {
    const std::string folder = fs::path(path).parent_path();
    // Opening a folder to read is enough to sync it. Its sync covers the names in it, which
    // syncing a file does not promise to do.
    const OpenFile file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!file.isOpen() || !file.flush()) fail("sync", folder);
    tell({.kind = FileChange::Kind::kFolderSync, .path = folder});
}

}  // namespace engine
