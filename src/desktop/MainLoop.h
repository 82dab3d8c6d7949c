/// Events, steps and a drawn frame, over and over until the game is asked to end.
#pragma once

#include "desktop/EventTranslator.h"
#include "desktop/FramePacer.h"

namespace engine {
class Renderer;
}

namespace desktop {

class DesktopDevice;
class QuitSignals;
class Window;

class MainLoop {
public:
    MainLoop(engine::Runtime& runtime, DesktopDevice& device, Window& window, engine::Renderer& renderer);

    void run(QuitSignals& signals);

private:
    void playFrame();
    void waitMinimised();
    void takeEvents();

    engine::Runtime& runtime_;
    DesktopDevice& device_;
    Window& window_;
    engine::Renderer& renderer_;
    EventTranslator events_;
    FramePacer pacer_;
};

}  // namespace desktop
