/// A GL context without a display, and a renderer on it.
#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "support/engine/Rig.h"

namespace support {

class Offscreen {
public:
    /// The process's one: making a context and its shaders takes longer than most tests do.
    static Offscreen& shared();

    Offscreen();
    ~Offscreen();

    /// Draws a frame, with the renderer's savings, and waits until it is done.
    void render(engine::Runtime& runtime, engine::Size pixels);
    /// Draws a frame and reads it back.
    Picture draw(engine::Runtime& runtime, engine::Size pixels);
    /// The same two without the savings: on a renderer of its own that draws every frame whole.
    void renderWhole(engine::Runtime& runtime, engine::Size pixels);
    Picture drawWhole(engine::Runtime& runtime, engine::Size pixels);
    /// Draws every pixel of a frame with the savings that a frame changed throughout keeps: what is covered is left
    /// out.
    void renderAll(engine::Runtime& runtime, engine::Size pixels);
    /// Of the renderer that drew last.
    const engine::RenderStats& stats() const { return last_->stats(); }

private:
    class Context;

    Picture readBack(engine::Runtime& runtime, engine::Size pixels) const;

    std::unique_ptr<Context> context_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::Renderer> wholeFrames_;
    const engine::Renderer* last_ = nullptr;
};

}  // namespace support
