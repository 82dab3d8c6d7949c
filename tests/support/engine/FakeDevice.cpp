/*
 * Gives each fake device a scratch folder of its own, where the resources beside the test program
 * are linked rather than copied and three empty writable folders stand next to them. The
 * constructor also installs plugins tied to the device's public fields, and the destructor deletes
 * the folder. The other methods count entries in the recorded lists, add to them, or put a
 * resource in place of a link.
 */
#include "support/engine/FakeDevice.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/engine/FakeAudioOutput.h"
#include "support/engine/ScriptedTransport.h"

namespace support {
namespace {

namespace fs = std::filesystem;

/// In memory where there is such a place, because every save waits for the disk.
fs::path makeScratchFolder() {
    for (const fs::path& base : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
        // `mkdtemp` overwrites the X's in place, so it needs this mutable copy. If it fails, the
        // loop tries the next base.
        std::string name = base / "bunwick-test-XXXXXX";
        if (::mkdtemp(name.data())) return name;
    }
    throw engine::Error("cannot make a folder for the fake device");
}

/// Makes `folder` a real folder of links to what is in `original`.
void mirror(const fs::path& original, const fs::path& folder) {
    fs::create_directory(folder);
    // An original that is missing or an empty path leaves the folder as it is, which `addResource`
    // relies on for folders that are new or already real.
    if (!fs::is_directory(original)) return;
    for (const auto& entry : fs::directory_iterator(original)) {
        fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
}

}  // namespace

FakeDevice::FakeDevice() : scratch_(makeScratchFolder()) {
    deviceInfo.model = "Fake";
    deviceInfo.deviceId = "fake-device";
    paths = {.resource = scratch_ + "/resources",
             .documents = scratch_ + "/documents",
             .temporary = scratch_ + "/temporary",
             .caches = scratch_ + "/caches"};
    mirror(fs::read_symlink("/proc/self/exe").parent_path() / "resources", paths.resource);
    for (const std::string& folder : {paths.documents, paths.temporary, paths.caches}) fs::create_directory(folder);
    // The plugin keeps a reference to `playedSounds`; `plugins_` is declared after that list and
    // so is destroyed before it.
    plugins_.install(std::make_shared<FakeAudioOutput>(playedSounds));
    plugins_.install(std::make_shared<ScriptedTransport>(httpScript));
}

FakeDevice::~FakeDevice() {
    std::error_code ignored;
    // Removes links without following them, and reports failure through the code because a
    // destructor must not throw.
    fs::remove_all(scratch_, ignored);
}

int FakeDevice::timesPrinted(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(printed, holdsText));
}

int FakeDevice::timesPlayed(std::string_view fileName) const {
    return static_cast<int>(std::ranges::count(playedSounds, fileName));
}

void FakeDevice::addResource(const std::string& name, std::string_view content) {
    // Links on the way become folders of links, so that nothing is written into the shipped resources.
    fs::path folder = fs::path(scratch_) / "resources";
    for (const fs::path& part : fs::path(name).parent_path()) {
        folder /= part;
        const fs::path original = fs::is_symlink(folder) ? fs::read_symlink(folder) : fs::path();
        // Removes the link alone, after its target has been read for `mirror`.
        if (!original.empty()) fs::remove(folder);
        mirror(original, folder);
    }
    const fs::path file = folder / fs::path(name).filename();
    // Opening an existing link would write through it into the shipped file.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << content;
}

bool FakeDevice::openURL(const std::string& url) {
    (canOpenURLs ? openedURLs : refusedURLs).push_back(url);
    return canOpenURLs;
}

}  // namespace support
