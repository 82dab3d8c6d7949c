#include "desktop/Directories.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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

std::string makeTemporary() {
    const fs::path base = pathFromEnvironment("TMPDIR");
    std::string directory = (base.empty() ? "/tmp" : base) / "bunwick-XXXXXX";
    if (!mkdtemp(directory.data())) throwSystemError(fmt::format("cannot make the directory '{}'", directory));
    return directory;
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
      lock_(open(paths_.documents.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!lock_) throwSystemError(fmt::format("cannot save in '{}'", paths_.documents));
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw engine::Error(fmt::format("another game is already running on the saves in '{}'", paths_.documents));
    }
    paths_.temporary = makeTemporary();
    const fs::path caches = userDirectory("XDG_CACHE_HOME", ".cache");
    paths_.caches = caches.empty() || makePrivate(caches) ? paths_.temporary : caches.string();
}

Directories::~Directories() {
    std::error_code ignored;
    fs::remove_all(paths_.temporary, ignored);
}

}  // namespace desktop
