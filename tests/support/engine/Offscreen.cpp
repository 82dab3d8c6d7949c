/*
 * Draws a runtime's frame with GL into a texture and reads it back as a `Picture`. Each `Drawing`
 * has its own renderer and its own surface, so what one leaves behind does not disturb another,
 * while all of them share one GL context. A frame goes through `render`, which binds the surface,
 * draws and checks for errors, and then optionally through `readBack`. `Picture` looks up colours
 * by content position or saves a PNG, and `Rig` builds its snapshots on both.
 */
#include "support/engine/Offscreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/display/Screen.h"

namespace support {
namespace {

constexpr int kChannels = 4;

// Adds SDL's last error to the message, so it belongs directly after the SDL call it checks.
void check(bool succeeded, const std::string& what) {
    if (!succeeded) throw engine::Error("ERROR : Offscreen - cannot " + what + ": " + SDL_GetError());
}

}  // namespace

/// Draws into textures, because a hidden window's own pixels need not exist: one for each renderer, which keeps what
/// that renderer drew last.
class Offscreen::Context {
public:
    Context() {
        // Software GL would start a rasteriser thread a core, in every test program at once; the pictures drawn here
        // are small, and a process with no extra threads is also the one the leak checker stops most reliably at exit.
        setenv("LP_NUM_THREADS", "0", 0);
        // Hints must be set before the video starts, which is when the driver is chosen. The
        // override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        check(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "start the video");
        // These attributes apply to windows and contexts made afterwards, so they come before
        // both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // Exists only to carry the context; its size does not matter, as drawing goes to the
        // textures.
        window_ = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        check(window_ != nullptr, "make a window");
        context_ = SDL_GL_CreateContext(window_);
        check(context_ != nullptr, "make a GL context");
        // In a window's order of bytes, where the context can draw in it: software GL rounds some quads otherwise in
        // each.
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        if (extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888")) format_ = GL_BGRA_EXT;
        for (Surface& surface : surfaces_) {
            glGenFramebuffers(1, &surface.framebuffer);
            glGenTextures(1, &surface.texture);
        }
    }

    ~Context() {
        // Taken down in the reverse order of creation, as the context needs its window and both
        // need the video subsystem.
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Makes the context current, with the renderer's surface bound at this size.
    void bind(Drawing drawing, engine::Size pixels) {
        SDL_GL_MakeCurrent(window_, context_);
        Surface& surface = surfaces_[static_cast<std::size_t>(drawing)];
        glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
        // `exchange` stores the new size and returns the old one, so the texture is allocated only
        // when the size changes. At an unchanged size the last frame's pixels must survive,
        // because a renderer that draws only part of a frame builds on them.
        if (std::exchange(surface.pixels, pixels) == pixels) return;
        glBindTexture(GL_TEXTURE_2D, surface.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format_), static_cast<GLsizei>(pixels.width),
                     static_cast<GLsizei>(pixels.height), 0, format_, GL_UNSIGNED_BYTE, nullptr);
        // Attaches to the framebuffer bound above; new storage has undefined contents until
        // something is drawn.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture, 0);
    }

    void makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

private:
    struct Surface {
        GLuint framebuffer = 0;
        GLuint texture = 0;
        engine::Size pixels;
    };

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLenum format_ = GL_RGBA;
    // Indexed by the value of `Drawing`, so a further enumerator needs a further surface.
    std::array<Surface, 3> surfaces_;
};

Offscreen& Offscreen::shared() {
    // Never destroyed: the driver's own exit handlers may have run by the time a static's destructor does.
    static auto* offscreen = new Offscreen;
    return *offscreen;
}

Offscreen::Offscreen() : context_(std::make_unique<Context>()) {}

Offscreen::~Offscreen() {
    // GL calls act on whichever context is current, so this one is selected before the members are
    // destroyed.
    context_->makeCurrent();
}

engine::Renderer& Offscreen::renderer(Drawing drawing) {
    std::unique_ptr<engine::Renderer>& renderer = renderers_[static_cast<std::size_t>(drawing)];
    if (!renderer) {
        renderer = std::make_unique<engine::Renderer>();
        // The two flags set the modes apart: `kWhole` has neither, `kInPlace` has both, and
        // `kChanges` has savings alone.
        renderer->setSavings(drawing != Drawing::kWhole);
        renderer->setSurfaceKeepsPixels(drawing == Drawing::kInPlace);
    }
    return *renderer;
}

void Offscreen::render(engine::Runtime& runtime, engine::Size pixels, Drawing drawing) {
    context_->bind(drawing, pixels);
    engine::Renderer& drawer = renderer(drawing);
    drawer.draw(runtime, pixels);
    last_ = &drawer;
    // Waits until GL has carried out the frame, so whoever times a render measures the drawing as
    // well.
    glFinish();
    // GL keeps an error flag until it is read, so an error from `bind` or from earlier GL code
    // shows up here too.
    engine::require(glGetError() == GL_NO_ERROR, "ERROR : Offscreen - the frame left a GL error");
}

Picture Offscreen::draw(engine::Runtime& runtime, engine::Size pixels, Drawing drawing) {
    render(runtime, pixels, drawing);
    return readBack(runtime, pixels);
}

void Offscreen::renderWhole(engine::Runtime& runtime, engine::Size pixels) {
    render(runtime, pixels, Drawing::kWhole);
}

Picture Offscreen::drawWhole(engine::Runtime& runtime, engine::Size pixels) {
    return draw(runtime, pixels, Drawing::kWhole);
}

void Offscreen::renderAll(engine::Runtime& runtime, engine::Size pixels) {
    // Has to be asked before the frame is drawn. Unlike `renderWhole`, this uses the `kChanges`
    // renderer.
    renderer(Drawing::kChanges).redrawWhole();
    render(runtime, pixels);
}

Picture Offscreen::readBack(engine::Runtime& runtime, engine::Size pixels) const {
    // Converts two opposite corners of the surface to content coordinates; `Picture::at` later
    // uses that rectangle to find pixels.
    const engine::Vec2 first = runtime.screen().toContent({}, pixels);
    const engine::Vec2 last = runtime.screen().toContent({pixels.width, pixels.height}, pixels);
    Picture picture{.width = static_cast<int>(pixels.width),
                    .height = static_cast<int>(pixels.height),
                    .visible = {first.x, first.y, last.x, last.y}};
    const auto rowBytes = static_cast<std::size_t>(picture.width) * kChannels;
    picture.pixels.resize(rowBytes * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        // GL counts rows from the bottom and `Picture` from the top, so in a picture 100 high, row
        // 0 is read from GL row 99. It reads the framebuffer that is bound, so it must follow a
        // `render` of the same size.
        glReadPixels(0, picture.height - 1 - y, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture.pixels[y * rowBytes]);
    }
    return picture;
}

engine::Color Picture::at(engine::Vec2 position) const {
    const auto pixel = [](double offset, double extent, int count) {
        // Scales a content offset to a pixel: offset 10 of 320 in a picture 640 wide gives 20. The
        // small addition keeps a result such as 19.9999999 from being cut to 19, and the clamp
        // maps positions outside to the nearest edge, so offset 320 gives 639 and not 640.
        return static_cast<std::size_t>(std::clamp(offset / extent * count + 1e-6, 0.0, count - 1.0));
    };
    const std::size_t x = pixel(position.x - visible.xMin, visible.width(), width);
    const std::size_t y = pixel(position.y - visible.yMin, visible.height(), height);
    const unsigned char* bytes = &pixels[(y * width + x) * kChannels];
    return engine::Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void Picture::save(const std::string& path) const {
    // The surface borrows the pixels instead of copying them, and saving only reads them, which
    // makes the `const_cast` acceptable. `RGBA32` names the order of bytes in memory, the same on
    // any processor.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(pixels.data()), width, height, 32,
                                           width * kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    check(surface && IMG_SavePNG(surface.get(), path.c_str()) == 0, "write " + path);
}

Picture Rig::draw() {
    return Offscreen::shared().draw(runtime(), device.info().pixels);
}

void Rig::snapshot(const std::string& name) {
    const char* folder = std::getenv("BUNWICK_SHOTS");
    // With the variable unset or empty nothing is drawn, so snapshots cost an ordinary run almost
    // nothing.
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    draw().save(std::string(folder) + "/" + name + ".png");
}

}  // namespace support
