/// Where the game's files are on Linux: resources beside the program, saves and caches in the user's XDG directories,
/// and a private temporary directory that lasts for one run, however the run ends.
#pragma once

#include <optional>
#include <string>

#include "desktop/Posix.h"
#include "engine/io/Files.h"

namespace desktop {

/// The resources beside the running program, wherever it was started from.
std::string findResources();
/// Throws, naming the first file that the build listed and that is not there.
void checkResources(const std::string& directory);
/// The GL driver keeps compiled shaders in a file that it maps into memory, and dies of SIGBUS when the disk cannot
/// hold what it writes there. Where that could happen, this turns its cache off for this run and gives the warning to
/// print; call it before the first GL context is made, and before any thread starts.
std::optional<std::string> keepShaderCacheOffAFullDisk();

class Directories {
public:
    /// Makes what is missing. Throws when it cannot, or when another game has the saves.
    explicit Directories(std::string resources);
    ~Directories();

    const engine::DirectoryPaths& paths() const { return paths_; }

private:
    engine::DirectoryPaths paths_;
    /// On the saves' directory itself. The system lets go of it however the game ends, so none is ever left behind.
    FileDescriptor lock_;
    /// On the temporary directory itself, for the same reason: a later start removes the ones that nobody holds.
    FileDescriptor temporary_;
};

}  // namespace desktop
