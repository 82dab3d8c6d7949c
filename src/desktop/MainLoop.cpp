#include "desktop/MainLoop.h"

#include <thread>

#include <SDL.h>

#include "desktop/DesktopDevice.h"
#include "desktop/Posix.h"
#include "desktop/Window.h"
#include "engine/Runtime.h"
#include "engine/render/Renderer.h"

namespace desktop {
namespace {

/// How long a minimised game may take to notice a signal.
constexpr int kMinimisedWaitMs = 100;

engine::Millis realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

MainLoop::MainLoop(engine::Runtime& runtime, DesktopDevice& device, Window& window, engine::Renderer& renderer)
    : runtime_(runtime), device_(device), window_(window), renderer_(renderer), events_(runtime), pacer_(realTime()) {}

void MainLoop::run(QuitSignals& signals) {
    // A lost display ends the game as closing the window does.
    while (!device_.isExitRequested() && !signals.take() && !window_.isLost()) {
        if (events_.isSuspended()) {
            waitMinimised();
        } else {
            playFrame();
        }
    }
}

void MainLoop::playFrame() {
    // Sleeping comes first, so that the frame shows the pointer where it is now.
    std::this_thread::sleep_for(pacer_.timeToWait(realTime()));
    takeEvents();
    if (events_.isSuspended() || window_.isLost()) return;
    for (int steps = pacer_.takeSteps(realTime()); steps > 0 && !device_.isExitRequested(); --steps) {
        for (auto& answer : device_.takeAnswers()) runtime_.post(engine::Lifetime::forever(), std::move(answer));
        runtime_.step();
    }
    // A frame that looks as the last one is neither drawn nor presented.
    if (renderer_.draw(runtime_, window_.pixels())) window_.present();
}

void MainLoop::waitMinimised() {
    SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
    takeEvents();
    pacer_ = FramePacer(realTime());
}

void MainLoop::takeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) events_.translate(event, window_.points(), window_.pixels());
    using Refresh = EventTranslator::Refresh;
    switch (events_.takeRefresh()) {
        case Refresh::kNone: return;
        case Refresh::kShow: return renderer_.showAgain();
        case Refresh::kRedraw: return renderer_.redrawWhole();
    }
}

}  // namespace desktop
