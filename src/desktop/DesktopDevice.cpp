/*
 * Answers the engine's questions about its device with SDL, POSIX calls and the user's own
 * programs. The constructor installs the plugins, and openAudio adds sound afterwards if an output
 * can be opened. Plugins that are given `*this` come back to the device to open addresses or to
 * queue answers, which gather until takeAnswers hands them over in one batch.
 */
#include "desktop/DesktopDevice.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "desktop/HandlerPlugins.h"
#include "desktop/Keyring.h"
#include "desktop/Posix.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/core/Error.h"
#include "engine/io/CurlTransport.h"
#include "engine/io/Encoding.h"

namespace desktop {
namespace {

/// The same from run to run, without giving away the machine's own id.
std::string deviceId(const utsname& system) {
    std::string machineId;
    std::ifstream("/etc/machine-id") >> machineId;
    // The user id is hashed too, so two users of one machine differ. Where the file gives nothing
    // the host name stands in, and renaming the host then changes the result.
    return engine::sha1(fmt::format("bunwick:{}:{}", machineId.empty() ? system.nodename : machineId, getuid()));
}

}  // namespace

engine::DeviceInfo describeMachine() {
    utsname system{};
    uname(&system);
    engine::DeviceInfo info{.platformVersion = system.release, .model = system.machine, .deviceId = deviceId(system)};
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // With no usable preference the defaults of DeviceInfo stay. A language "en" with country "US"
    // gives the locale "en_US"; without a country it is just "en".
    if (preferred && preferred->language && std::string_view(preferred->language) != "POSIX") {
        info.language = preferred->language;
        info.locale = preferred->country ? info.language + "_" + preferred->country : info.language;
    }
    return info;
}

DesktopDevice::DesktopDevice(engine::DeviceInfo info, engine::DirectoryPaths directories,
                             const std::string& storePageUrl)
    : info_(std::move(info)), directories_(std::move(directories)) {
    plugins_.install(std::make_shared<engine::CurlTransport>());
    plugins_.install(std::make_shared<BrowserPages>(*this));
    plugins_.install(std::make_shared<Keyring>());
    if (SystemHandlers::canMail()) plugins_.install(std::make_shared<MailProgram>(*this));
    if (!storePageUrl.empty()) plugins_.install(std::make_shared<BrowserStorePage>(*this, storePageUrl));
}

bool DesktopDevice::openAudio() {
    try {
        // Lives only while the output is opened: it is destroyed on success and on a throw alike.
        const MutedStandardError muted;
        plugins_.install(std::make_shared<engine::OpenAlOutput>(engine::OpenAlOutput::Target::kSpeakers));
        return true;
    } catch (const engine::Error&) {
        return false;
    }
}

std::vector<std::function<void()>> DesktopDevice::takeAnswers() {
    // Leaves an empty list behind, so an answer queued while the caller runs this batch waits for
    // the next call.
    return std::exchange(answers_, {});
}

double DesktopDevice::wallClock() const {
    return engine::Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

void DesktopDevice::setIdleTimer(bool enabled) {
    if (enabled) {
        // An idle timer that runs lets the screen go dark, hence the screen saver is allowed here
        // and held off otherwise.
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void DesktopDevice::print(std::string_view line) {
    std::cerr << fmt::format("{}\n", line);
}

}  // namespace desktop
