/*
 * Stands between SQLite and its "unix" VFS: each call is passed on to the real one, and the
 * changes that succeed are added to a `DiskLog`. The constructor registers a changed copy of the
 * real VFS as the default, so `openFile` receives the opens and gives each file the `kMethods`
 * table. From then on SQLite calls the functions here, which find the real file at a fixed
 * distance behind the recorded one. Writes, truncations and syncs are logged per file, creations
 * and deletions per VFS. The destructor makes the real VFS the default again.
 */
#include "support/wfkit/RecordingVfs.h"

#include <cstddef>
#include <filesystem>
#include <new>
#include <utility>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace support {

// SQLite keeps a pointer to `vfs` while it is registered, and `pAppData` points back to the whole
// struct. It must therefore not move, which is why the owner holds it through a `unique_ptr`.
struct RecordingVfs::State {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    DiskLog* log = nullptr;
};

namespace {

using State = RecordingVfs::State;

/// What SQLite allocates for each open file: this, then the real file of the system's VFS.
struct RecordedFile {
    // Must stay the first member: SQLite knows the object only as a `sqlite3_file*`, and
    // `recorded` casts that pointer back to the whole struct.
    sqlite3_file base;
    DiskLog* log;
    // A pointer, since SQLite frees the memory of a file without running destructors. `openFile`
    // allocates the string and `closeFile` deletes it.
    std::string* path;
    /// The system syncs the folder at the first sync of a journal that this open may have created.
    bool syncsFolder;
    /// A temporary file, which has no name, is in no folder and goes when it is closed.
    bool isRecorded;
};

// The size of `RecordedFile` rounded up to the strictest alignment, so that the real file behind
// it is aligned whatever it contains. With an alignment of 16, a size of 40 would give (40 + 15) /
// 16 * 16 = 48, and a size of 32 would stay 32.
constexpr std::size_t kRealOffset =
    (sizeof(RecordedFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

RecordedFile& recorded(sqlite3_file* file) {
    return *reinterpret_cast<RecordedFile*>(file);
}

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
}

const sqlite3_io_methods& realMethods(sqlite3_file* file) {
    return *realOf(file)->pMethods;
}

// Works only for the VFS that the constructor set up, as the real one keeps data of its own in
// `pAppData`.
State& stateOf(sqlite3_vfs* vfs) {
    return *static_cast<State*>(vfs->pAppData);
}

std::string folderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

// The path goes even when the real close reports an error, because SQLite does not close a file
// twice.
int closeFile(sqlite3_file* file) {
    const int code = realMethods(file).xClose(realOf(file));
    delete recorded(file).path;
    return code;
}

int readFile(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return realMethods(file).xRead(realOf(file), buffer, amount, offset);
}

int writeFile(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    const int code = realMethods(file).xWrite(realOf(file), buffer, amount, offset);
    // The entry is added after the real write, and only if that succeeded, so a write that SQLite
    // was told had failed is not in the log. The bytes are copied with their length, as pages
    // contain zeros and SQLite reuses its buffer.
    if (code == SQLITE_OK && recorded(file).isRecorded) {
        recorded(file).log->add({.kind = DiskOp::Kind::kWrite,
                                 .path = *recorded(file).path,
                                 .offset = static_cast<std::uint64_t>(offset),
                                 .bytes = std::string(static_cast<const char*>(buffer), amount)});
    }
    return code;
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
    const int code = realMethods(file).xTruncate(realOf(file), size);
    if (code == SQLITE_OK && recorded(file).isRecorded) {
        // A truncation has no bytes; its `offset` is the new size of the file.
        recorded(file).log->add({.kind = DiskOp::Kind::kTruncate,
                                 .path = *recorded(file).path,
                                 .offset = static_cast<std::uint64_t>(size)});
    }
    return code;
}

int syncFile(sqlite3_file* file, int flags) {
    const int code = realMethods(file).xSync(realOf(file), flags);
    RecordedFile& self = recorded(file);
    if (code != SQLITE_OK || !self.isRecorded) return code;
    self.log->add({.kind = DiskOp::Kind::kSync, .path = *self.path});
    // `std::exchange` clears the flag as it reads it, so only the first successful sync of a
    // journal logs a folder sync. A failed sync returns earlier and leaves the flag for the next
    // one.
    if (std::exchange(self.syncsFolder, false))
        self.log->add({.kind = DiskOp::Kind::kFolderSync, .path = folderOf(*self.path)});
    return code;
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return realMethods(file).xFileSize(realOf(file), size);
}

int lock(sqlite3_file* file, int level) {
    return realMethods(file).xLock(realOf(file), level);
}

int unlock(sqlite3_file* file, int level) {
    return realMethods(file).xUnlock(realOf(file), level);
}

int checkReservedLock(sqlite3_file* file, int* isReserved) {
    return realMethods(file).xCheckReservedLock(realOf(file), isReserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    return realMethods(file).xFileControl(realOf(file), operation, argument);
}

int sectorSize(sqlite3_file* file) {
    return realMethods(file).xSectorSize(realOf(file));
}

int deviceCharacteristics(sqlite3_file* file) {
    return realMethods(file).xDeviceCharacteristics(realOf(file));
}

int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return realMethods(file).xShmMap(realOf(file), region, size, extend, memory);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return realMethods(file).xShmLock(realOf(file), offset, count, flags);
}

void shmBarrier(sqlite3_file* file) {
    realMethods(file).xShmBarrier(realOf(file));
}

int shmUnmap(sqlite3_file* file, int deleteFlag) {
    return realMethods(file).xShmUnmap(realOf(file), deleteFlag);
}

/// SQLite writes nothing through memory that it maps: a write always goes through `writeFile`.
int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
    return realMethods(file).xFetch(realOf(file), offset, amount, memory);
}

int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    return realMethods(file).xUnfetch(realOf(file), offset, memory);
}

// Version 3 tells SQLite that the shared-memory methods (from version 2) and `xFetch` and
// `xUnfetch` (from version 3) may be called.
constexpr sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose = closeFile,
    .xRead = readFile,
    .xWrite = writeFile,
    .xTruncate = truncateFile,
    .xSync = syncFile,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = unlock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
    .xShmMap = shmMap,
    .xShmLock = shmLock,
    .xShmBarrier = shmBarrier,
    .xShmUnmap = shmUnmap,
    .xFetch = fetch,
    .xUnfetch = unfetch,
};

bool exists(const char* path) {
    return ::access(path, F_OK) == 0;
}

int openFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    State& state = stateOf(vfs);
    // Until it is open, SQLite must not close it.
    file->pMethods = nullptr;
    // Has to be asked before the real open, which may create the file.
    const bool existed = name && exists(name);
    // The real VFS is handed itself and its own part of the memory, since it knows nothing of the
    // recorded file in front.
    const int code = state.real->xOpen(state.real, name, realOf(file), flags, outFlags);
    if (code != SQLITE_OK) return code;
    const bool isCreate = (flags & SQLITE_OPEN_CREATE) != 0;
    const bool isJournal = (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL)) != 0;
    // Built in the memory that SQLite allocated, and only after the real open succeeded. This is
    // what sets `pMethods`, so from here on SQLite will call `closeFile`, which frees the path.
    new (file) RecordedFile{.base = {&kMethods},
                            .log = state.log,
                            .path = new std::string(name ? name : ""),
                            .syncsFolder = isCreate&& isJournal,
                            .isRecorded = name != nullptr};
    // The create flag says only that a file may be created. Comparing its existence before and
    // after the open tells whether this one was.
    if (name && !existed && exists(name)) state.log->add({.kind = DiskOp::Kind::kCreate, .path = name});
    return SQLITE_OK;
}

int deleteFile(sqlite3_vfs* vfs, const char* name, int syncsFolder) {
    State& state = stateOf(vfs);
    const int code = state.real->xDelete(state.real, name, syncsFolder);
    if (code == SQLITE_OK) {
        state.log->add({.kind = DiskOp::Kind::kRemove, .path = name});
        // The folder sync comes second, as it is what makes the removal before it last.
        if (syncsFolder) state.log->add({.kind = DiskOp::Kind::kFolderSync, .path = folderOf(name)});
    }
    return code;
}

}  // namespace

RecordingVfs::RecordingVfs(DiskLog& log) : state_(std::make_unique<State>()) {
    sqlite3_vfs* real = sqlite3_vfs_find("unix");
    engine::require(real != nullptr, "SQLite has no VFS of the system");
    state_->real = real;
    state_->log = &log;
    sqlite3_vfs& vfs = state_->vfs;
    // Starts from a copy to keep the real limits, such as the longest path, and the functions for
    // loading libraries.
    vfs = *real;
    // SQLite allocates this many bytes per open file: room for the recorded file, padding
    // included, and then for the real one.
    vfs.szOsFile = static_cast<int>(kRealOffset) + real->szOsFile;
    vfs.pNext = nullptr;
    vfs.zName = "recording";
    vfs.pAppData = state_.get();
    vfs.xOpen = openFile;
    vfs.xDelete = deleteFile;
    // The rest are the real VFS's, handed that VFS; those for libraries ignore which one they are handed.
    vfs.xAccess = [](sqlite3_vfs* self, const char* name, int flags, int* result) {
        sqlite3_vfs* original = stateOf(self).real;
        return original->xAccess(original, name, flags, result);
    };
    vfs.xFullPathname = [](sqlite3_vfs* self, const char* name, int size, char* out) {
        sqlite3_vfs* original = stateOf(self).real;
        return original->xFullPathname(original, name, size, out);
    };
    vfs.xRandomness = [](sqlite3_vfs* self, int size, char* out) {
        sqlite3_vfs* original = stateOf(self).real;
        return original->xRandomness(original, size, out);
    };
    vfs.xSleep = [](sqlite3_vfs* self, int microseconds) {
        sqlite3_vfs* original = stateOf(self).real;
        return original->xSleep(original, microseconds);
    };
    vfs.xCurrentTime = [](sqlite3_vfs* self, double* now) {
        sqlite3_vfs* original = stateOf(self).real;
        return original->xCurrentTime(original, now);
    };
    vfs.xGetLastError = [](sqlite3_vfs* self, int size, char* out) {
        sqlite3_vfs* original = stateOf(self).real;
        return original->xGetLastError(original, size, out);
    };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs* self, sqlite3_int64* now) {
        sqlite3_vfs* original = stateOf(self).real;
        return original->xCurrentTimeInt64(original, now);
    };
    vfs.xSetSystemCall = nullptr;
    vfs.xGetSystemCall = nullptr;
    vfs.xNextSystemCall = nullptr;
    // Version 2 ends with `xCurrentTimeInt64`. The three system-call members belong to version 3,
    // so SQLite does not look for them.
    vfs.iVersion = 2;
    // The 1 makes it the default, which databases that name no VFS get when they are opened.
    engine::require(sqlite3_vfs_register(&vfs, 1) == SQLITE_OK, "cannot record what SQLite writes");
}

RecordingVfs::~RecordingVfs() {
    // Must come before `state_` is destroyed, as SQLite would otherwise keep a pointer to freed
    // memory. The real VFS is then registered again to be the default.
    sqlite3_vfs_unregister(&state_->vfs);
    sqlite3_vfs_register(state_->real, 1);
}

}  // namespace support
