#include "desktop/Directories.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "bunwick";
constexpr const char* kManifest = "manifest.txt";
constexpr const char* kTemporaryPrefix = "bunwick-";
constexpr const char* kTemporaryPattern = "bunwick-XXXXXX";
/// Each one lost is a folder that another start removed as it was made.
constexpr int kTemporaryAttempts = 100;
/// Far more than the driver's cache of this game's shaders, and its index, take.
constexpr std::uintmax_t kShaderCacheRoom = 32 << 20;

/// Empty unless the variable holds an absolute path.
fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

fs::path userDirectory(const char* variable, const char* belowHome, const char* folder = kFolder) {
    if (const fs::path base = pathFromEnvironment(variable); !base.empty()) return base / folder;
    const fs::path home = pathFromEnvironment("HOME");
    return home.empty() ? home : home / belowHome / folder;
}

/// Why the driver could not keep its cache in `directory`, or nothing. What does not exist yet is made in the nearest
/// folder that does.
std::optional<std::string> shaderCacheFault(fs::path directory) {
    std::error_code error;
    while (!fs::is_directory(directory, error) && directory.has_relative_path()) directory = directory.parent_path();
    if (access(directory.c_str(), W_OK) != 0) return fmt::format("'{}' cannot be written", directory.string());
    const fs::space_info space = fs::space(directory, error);
    if (error) return fmt::format("the room in '{}' cannot be measured", directory.string());
    if (space.available < kShaderCacheRoom) {
        return fmt::format("'{}' has less than {} MB free", directory.string(), kShaderCacheRoom >> 20);
    }
    return std::nullopt;
}

/// Only a folder made here is made private: one that is there already keeps the mode its owner gave it, and so does
/// what a link in its place leads to.
std::error_code makePrivate(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory.parent_path(), error);
    if (error) return error;
    if (mkdir(directory.c_str(), S_IRWXU) != 0) {
        return errno == EEXIST ? std::error_code() : std::error_code(errno, std::system_category());
    }
    // The mask of the process may have taken some of the owner's rights away.
    const FileDescriptor made(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!made || fchmod(made.get(), S_IRWXU) != 0) return {errno, std::system_category()};
    return {};
}

std::string makeDocuments() {
    const fs::path directory = userDirectory("XDG_DATA_HOME", ".local/share");
    engine::require(!directory.empty(), "there is nowhere to save: neither XDG_DATA_HOME nor HOME is set");
    if (const std::error_code error = makePrivate(directory)) {
        throw engine::Error(fmt::format("cannot save in '{}': {}", directory.string(), error.message()));
    }
    return directory;
}

FileDescriptor lockSaves(const std::string& documents) {
    FileDescriptor lock(open(documents.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock) throwSystemError(fmt::format("cannot save in '{}'", documents));
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw engine::Error(fmt::format("another game is already running on the saves in '{}'", documents));
    }
    return lock;
}

/// What mkdtemp makes of the pattern, and nothing else: a folder of another name is not ours to remove.
bool isTemporaryName(std::string_view name) {
    return name.size() == std::string_view(kTemporaryPattern).size() && name.starts_with(kTemporaryPrefix) &&
           std::ranges::all_of(name.substr(std::string_view(kTemporaryPrefix).size()),
                               [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

FileDescriptor openFolder(const fs::path& path) {
    // Never what a link leads to.
    return FileDescriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// Removes the temporary folders of this user's runs that have ended, even by a kill: a run holds a lock on its own
/// until it ends. One whose lock cannot be taken, for whatever reason, stays.
void removeEndedRuns(const fs::path& base) {
    std::error_code error;
    for (fs::directory_iterator entry(base, error), end; !error && entry != end; entry.increment(error)) {
        if (!isTemporaryName(entry->path().filename().string())) continue;
        const FileDescriptor folder = openFolder(entry->path());
        struct stat status {};
        if (!folder || fstat(folder.get(), &status) != 0 || status.st_uid != geteuid()) continue;
        // Held while it is removed, so that a start that has just made it waits and then makes another.
        if (flock(folder.get(), LOCK_EX | LOCK_NB) != 0) continue;
        std::error_code ignored;
        fs::remove_all(entry->path(), ignored);
    }
}

bool isStillAt(const FileDescriptor& folder, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return fstat(folder.get(), &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

/// Makes the run's temporary folder, after removing those of runs that have ended, and holds it.
FileDescriptor holdTemporary(std::string& directory) {
    const fs::path base = [] {
        const fs::path variable = pathFromEnvironment("TMPDIR");
        return variable.empty() ? fs::path("/tmp") : variable;
    }();
    removeEndedRuns(base);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        directory = base / kTemporaryPattern;
        if (!mkdtemp(directory.data())) throwSystemError(fmt::format("cannot make the directory '{}'", directory));
        FileDescriptor folder = openFolder(directory);
        if (!folder) continue;
        // Waits for another start that took the new folder for an ended run's; without locks, nobody removes it.
        const bool isHeld = flock(folder.get(), LOCK_EX) == 0 || errno != EINTR;
        if (isHeld && isStillAt(folder, directory)) return folder;
    }
    throw engine::Error(fmt::format("cannot keep a temporary directory in '{}'", base.string()));
}

}  // namespace

std::string findResources() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "resources";
}

void checkResources(const std::string& directory) {
    const auto requireFile = [&](const std::string& name) {
        fs::path path = fs::path(directory) / name;
        if (access(path.c_str(), R_OK) != 0) throwSystemError(fmt::format("missing resource '{}'", path.string()));
        return path;
    };
    std::ifstream manifest(requireFile(kManifest));
    for (std::string name; std::getline(manifest, name);) requireFile(name);
}

std::optional<std::string> keepShaderCacheOffAFullDisk() {
    // Those are the driver's own variables.
    if (std::getenv("MESA_SHADER_CACHE_DISABLE")) return std::nullopt;
    fs::path directory = pathFromEnvironment("MESA_SHADER_CACHE_DIR");
    if (directory.empty()) directory = userDirectory("XDG_CACHE_HOME", ".cache", "mesa_shader_cache");
    const std::optional<std::string> fault = directory.empty() ? std::nullopt : shaderCacheFault(directory);
    if (!fault) return std::nullopt;
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    return fmt::format("bunwick: warning: shader cache off for this run, since {}; the game may start more slowly",
                       *fault);
}

Directories::Directories(std::string resources)
    : paths_{.resource = std::move(resources), .documents = makeDocuments()},
      lock_(lockSaves(paths_.documents)),
      temporary_(holdTemporary(paths_.temporary)) {
    const fs::path caches = userDirectory("XDG_CACHE_HOME", ".cache");
    paths_.caches = caches.empty() || makePrivate(caches) ? paths_.temporary : caches.string();
}

Directories::~Directories() {
    std::error_code ignored;
    fs::remove_all(paths_.temporary, ignored);
}

}  // namespace desktop
