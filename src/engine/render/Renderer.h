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
    int drawCalls = 0;
    int quads = 0;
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

    /// Fills the bound framebuffer, of this many pixels: the stage where `Screen::viewport` says, and black bars.
    void draw(Runtime& runtime, Size pixels);
    /// Of the last frame.
    const RenderStats& stats() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
