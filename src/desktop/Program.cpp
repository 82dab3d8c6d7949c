#include "desktop/Program.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "desktop/DesktopDevice.h"
#include "desktop/Directories.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "desktop/Settings.h"
#include "desktop/Window.h"
#include "engine/Runtime.h"
#include "engine/render/Renderer.h"

namespace desktop {
namespace {

using SystemEventType = engine::SystemEvent::Type;

/// In a tall window the game stays in landscape, between bars.
engine::Size landscapePart(engine::Size pixels) {
    return {pixels.width, std::min(pixels.height, pixels.width * 3 / 4)};
}

/// Drawing every frame whole, and presenting it, is for comparing the savings with.
bool wantsFullFrames() {
    const char* value = std::getenv("BUNWICK_FULL_FRAMES");
    return value && *value && std::string_view(value) != "0";
}

/// The exit event comes however the loop ends, since that is when the game saves.
void playUntilExit(engine::Runtime& runtime, MainLoop loop, QuitSignals& signals) {
    try {
        loop.run(signals);
    } catch (...) {
        runtime.sendSystemEvent({SystemEventType::kApplicationExit});
        throw;
    }
    runtime.sendSystemEvent({SystemEventType::kApplicationExit});
}

void play(const Options& options, const engine::ContentConfig& content, const Boot& boot) {
    Settings settings = options.configFile ? Settings::load(*options.configFile, describeMachine())
                                           : Settings{.device = describeMachine()};
    const std::string resources = findResources();
    checkResources(resources);

    // A peer that hangs up is an error of that write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    const std::optional<std::string> shaderCacheWarning = keepShaderCacheOffAFullDisk();
    QuitSignals signals;
    Window window(options.window, options.fullscreen);
    engine::Renderer renderer;
    renderer.setSavings(!wantsFullFrames());
    renderer.setSurfaceKeepsPixels(window.keepsPixels());
    const Directories directories(resources);

    settings.device.pixels = landscapePart(window.pixels());
    DesktopDevice device(settings.device, directories.paths(), settings.storePageUrl);
    const bool hasSound = device.openAudio();
    engine::Runtime runtime(device, content);
    const std::shared_ptr<void> application = boot(runtime, settings.game);

    // Only now, so that a start that fails prints nothing but its cause.
    if (shaderCacheWarning) device.log().print(*shaderCacheWarning);
    if (!hasSound) device.log().print("bunwick: warning: no audio device; playing without sound");
    window.show(resources + "/icon.png");
    runtime.sendSystemEvent({SystemEventType::kApplicationStart});
    if (options.url) runtime.sendSystemEvent({SystemEventType::kApplicationOpen, *options.url});
    playUntilExit(runtime, MainLoop(runtime, device, window, renderer), signals);
}

}  // namespace

int run(std::span<const char* const> arguments, const engine::ContentConfig& content, const Boot& boot) {
    try {
        const Options options = Options::parse(arguments);
        if (options.reply) {
            std::cout << *options.reply;
        } else {
            play(options, content, boot);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bunwick: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace desktop
