/// Draws a runtime's stage with OpenGL ES 2. Nothing else in the engine needs a GL context.
///
/// A renderer belongs to the context that is current when it is built, and must be used and destroyed with that one
/// current. The context needs neither depth, stencil nor multisampling. It may outlive the runtimes that it draws.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Geometry.h"

namespace engine {

class Runtime;

struct RenderStats {
    /// What the whole frame takes, whether or not it had to be drawn.
    int drawCalls = 0;
    int quads = 0;
    /// False when the frame looked as the last one did.
    bool isDrawn = false;
    /// Left out, since what is drawn later paints them over.
    int hiddenQuads = 0;
    double hiddenPixels = 0;
    /// Of the pictures and glyphs that the context holds.
    std::size_t textureBytes = 0;
};

class Renderer {
public:
    /// Throws when the context cannot compile the shaders.
    Renderer();
    ~Renderer();

    /// Fills the bound framebuffer, of this many pixels: the stage where `Screen::viewport` says, and black bars. With
    /// savings, it leaves the framebuffer alone and answers false when the frame would look exactly as the last one
    /// drawn did, and otherwise draws again only where the two differ: on the framebuffer itself when it keeps its
    /// pixels, and otherwise on a picture of its own that it then copies.
    bool draw(Runtime& runtime, Size pixels);
    /// On by default.
    void setSavings(bool savings);
    /// Whether the framebuffer still holds, when a frame begins, what the renderer last drew on it, as a window does
    /// whose buffer is preserved when it is presented. Off by default.
    void setSurfaceKeepsPixels(bool keeps);
    /// The next frame fills the framebuffer even if nothing changed, as when the window's pixels were lost from the
    /// screen. Where the surface keeps its pixels, that frame is drawn whole, since what the window kept is not known.
    void showAgain();
    /// The next frame is drawn whole, as when the surface has moved to another display.
    void redrawWhole();
    /// Of the last frame.
    const RenderStats& stats() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
