/// The game's window and its OpenGL ES 2 context. It stays hidden until `show`, so that a start that fails flashes
/// nothing.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace desktop {

class Window {
public:
    /// Throws when there is no display, or no OpenGL on it.
    Window(engine::Size size, bool fullscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void show(const std::string& iconPath);
    /// The size that the pointer moves in, and the size that is drawn, which is larger on a high-density screen.
    engine::Size points() const;
    engine::Size pixels() const;
    /// Whether what was drawn is still there after `present`, to draw the next frame on.
    bool keepsPixels() const { return keepsPixels_; }
    void present();
    /// Whether the connection to the display has gone, with the server or by a kill of the window's client: nothing
    /// more can be shown, and the game is to end as when it is closed.
    bool isLost() const { return isLost_; }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();

        /// With the display gone, closing would wait for its answers for ever.
        bool isLeftOpen = false;
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool keepsPixels_ = false;
    /// Set by the display library, from inside whichever call of it found the connection gone.
    std::atomic<bool> isLost_ = false;
};

}  // namespace desktop
