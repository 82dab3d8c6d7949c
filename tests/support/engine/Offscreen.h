/// A GL context without a display, and a renderer on it.
#pragma once

#include <array>
#include <memory>

#include "engine/render/Renderer.h"
#include "support/engine/Rig.h"

namespace support {

class Offscreen {
public:
    /// How a renderer of its own draws, each on a surface of its own.
    enum class Drawing {
        /// Only what changed, on the renderer's own picture, which it copies to the surface.
        kChanges,
        /// Only what changed, on the surface itself, as on a window whose buffer is preserved when it is presented.
        kInPlace,
        /// Every frame whole, with none of the savings.
        kWhole,
    };

    /// The process's one: making a context and its shaders takes longer than most tests do.
    static Offscreen& shared();

    Offscreen();
    ~Offscreen();

    /// Draws a frame and waits until it is done.
    void render(engine::Runtime& runtime, engine::Size pixels, Drawing drawing = Drawing::kChanges);
    /// Draws a frame and reads it back.
    Picture draw(engine::Runtime& runtime, engine::Size pixels, Drawing drawing = Drawing::kChanges);
    void renderWhole(engine::Runtime& runtime, engine::Size pixels);
    Picture drawWhole(engine::Runtime& runtime, engine::Size pixels);
    /// Draws every pixel of a frame with the savings that a frame changed throughout keeps: what is covered is left
    /// out.
    void renderAll(engine::Runtime& runtime, engine::Size pixels);
    /// Of the renderer that drew last.
    const engine::RenderStats& stats() const { return last_->stats(); }

private:
    class Context;

    engine::Renderer& renderer(Drawing drawing);
    Picture readBack(engine::Runtime& runtime, engine::Size pixels) const;

    std::unique_ptr<Context> context_;
    std::array<std::unique_ptr<engine::Renderer>, 3> renderers_;
    const engine::Renderer* last_ = nullptr;
};

}  // namespace support
