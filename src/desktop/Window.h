/// The game's window and its OpenGL ES 2 context. It stays hidden until `show`, so that a start that fails flashes
/// nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace desktop {

class Window {
public:
    /// Throws when there is no display, or no OpenGL on it.
    Window(engine::Size size, bool fullscreen);

    void show(const std::string& iconPath);
    /// The size that the pointer moves in, and the size that is drawn, which is larger on a high-density screen.
    engine::Size points() const;
    engine::Size pixels() const;
    /// Whether what was drawn is still there after `present`, to draw the next frame on.
    bool keepsPixels() const { return keepsPixels_; }
    void present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool keepsPixels_ = false;
};

}  // namespace desktop
