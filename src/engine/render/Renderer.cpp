/*
 * Turns the recorded draw list of a runtime into GL calls, and skips what the last frame already
 * shows. Each frame is recorded, stripped of covered quads when savings are on, and given its
 * textures; then it is drawn whole or only where it changed. Both ways end in drawQuads, which
 * sets shader, textures, blending and scissor for one run. Changes are found against the frame
 * that the damage remembers, so whatever makes those pixels unreliable must make it forget them.
 * Where the surface does not keep its pixels, small changes go to an offscreen picture that is
 * then copied.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/Runtime.h"
#include "engine/core/Diagnostics.h"
#include "engine/render/Canvas.h"
#include "engine/render/Covers.h"
#include "engine/render/Damage.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/Shaders.h"

namespace engine {
namespace {

using Source = Material::Source;

// Two triangles that share the diagonal from corner 0 to corner 2, so the corners of a quad must
// be stored in order around it.
constexpr GLushort kQuadIndices[] = {0, 1, 2, 0, 2, 3};
/// The share of the surface that has changed, past which a frame is drawn on it whole rather than on the renderer's own
/// picture and then copied.
constexpr double kMostChanged = 0.75;

// Owns one GL buffer. It cannot be copied, since both copies would delete the same name.
class Buffer {
public:
    Buffer() { glGenBuffers(1, &name_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { glDeleteBuffers(1, &name_); }

    void bind(GLenum target) const { glBindBuffer(target, name_); }
    template <class T>
    void fill(GLenum target, const std::vector<T>& data, GLenum usage) const {
        // The buffer stays bound afterwards, and pointAttributesAt relies on that for the
        // vertices.
        bind(target);
        glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
    }

private:
    GLuint name_ = 0;
};

// Quad 2 gives 8, 9, 10, 8, 10, 11. Indices have 16 bits, so a run can hold at most 16384 quads
// before corners would wrap round to the first ones.
std::vector<GLushort> indicesOfLongestRun() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < DrawList::kMaxQuadsInRun; ++quad) {
        for (const GLushort corner : kQuadIndices) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    return indices;
}

// OpenGL ES 2 cannot add a base to the indices, so the attributes are pointed at the run's first
// quad instead and each run can use the index buffer from its start. The vertex buffer must be
// bound, since the pointers are offsets into it.
void pointAttributesAt(std::size_t firstQuad) {
    const auto point = [firstQuad](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Colour bytes are normalised, so that 255 reaches the shader as 1; floats pass unchanged.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(firstQuad * sizeof(Quad) + offset));
    };
    point(Shaders::kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    point(Shaders::kTexel, 2, GL_FLOAT, offsetof(Vertex, u));
    point(Shaders::kLimits, 4, GL_FLOAT, offsetof(Vertex, limits));
    point(Shaders::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

/// For premultiplied colours. Every mode leaves an opaque surface opaque.
void setBlendMode(BlendMode mode) {
    // Over a surface of alpha 1, a source of alpha a gives a + (1 - a) = 1 in normal, multiply and
    // screen, while add gives a + 1, which is clamped to 1.
    switch (mode) {
        case BlendMode::kNormal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::kAdd: return glBlendFunc(GL_ONE, GL_ONE);
        case BlendMode::kMultiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::kScreen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    }
}

// Areas count rows from the top and GL from the bottom. On a surface 600 high, an area from y 100
// to 150 gets the origin 600 - 150 = 450 and the height 50. The casts cut off fractions, so the
// edges should be whole pixels.
void setScissor(const Bounds& area, Size pixels) {
    glScissor(static_cast<GLint>(area.xMin), static_cast<GLint>(pixels.height - area.yMax),
              static_cast<GLsizei>(area.width()), static_cast<GLsizei>(area.height()));
}

void clearSurface(Size pixels) {
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    // A clear obeys the scissor, and would otherwise leave the old pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The renderer's own copy of what is on the surface.
class Picture {
public:
    // Only the names are made here; storage waits until bind is given a size.
    Picture() {
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &texture_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }

    enum class State { kKept, kNew, kUnusable };

    /// Binds it, of this size. It is new when it has no pixels left from before, and unusable when the context cannot
    /// hold a picture so large: then the frames are drawn whole on the surface.
    State bind(Size pixels) {
        // The size is remembered even when making the picture fails, so a size that the context
        // cannot hold is not tried again on each frame. A failed attempt may leave the picture's
        // framebuffer bound, so the caller must bind the surface again.
        const bool isNew = std::exchange(pixels_, pixels) != pixels;
        if (isNew) isUsable_ = make();
        if (!isUsable_) return State::kUnusable;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return isNew ? State::kNew : State::kKept;
    }
    /// Onto the bound framebuffer, of the same size, in one opaque quad.
    void copy(const Shaders& shaders) const {
        // Each corner is x, y, u, v. Clip space from -1 to 1 meets texels from 0 to 1 without a
        // flip, as both framebuffers count rows from the bottom.
        static constexpr GLfloat kCorners[] = {-1, -1, 0, 0, 1, -1, 1, 0, 1, 1, 1, 1, -1, 1, 0, 1};
        glViewport(0, 0, static_cast<GLsizei>(pixels_.width), static_cast<GLsizei>(pixels_.height));
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        // With a buffer bound, GL would take the address of the corners for an offset into it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        // The copy shader has neither attribute. pointAttributesAt enables both again for the next
        // run.
        glDisableVertexAttribArray(Shaders::kLimits);
        glDisableVertexAttribArray(Shaders::kColor);
        glEnableVertexAttribArray(Shaders::kPosition);
        glEnableVertexAttribArray(Shaders::kTexel);
        glVertexAttribPointer(Shaders::kPosition, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), kCorners);
        glVertexAttribPointer(Shaders::kTexel, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), kCorners + 2);
        shaders.useCopy();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    }

private:
    /// In the surface's order of bytes where the context can draw in it, since software GL rounds some quads
    /// otherwise in each.
    bool make() {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        if (pixels_.width > largest || pixels_.height > largest) return false;
        // The answer belongs to the bound framebuffer, so the surface must still be bound here,
        // before the picture's own framebuffer replaces it.
        GLint surfaceFormat = GL_RGBA;
        glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &surfaceFormat);
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        const bool hasBgra = extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888");
        const GLenum format = hasBgra && surfaceFormat == GL_BGRA_EXT ? GL_BGRA_EXT : GL_RGBA;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Texels fall one to one on pixels, so nothing should be mixed with its neighbours.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(pixels_.width),
                     static_cast<GLsizei>(pixels_.height), 0, format, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        // Not where the context is out of memory, say.
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    Size pixels_;
    bool isUsable_ = false;
};

/// Whether every quad of the run paints opaque wherever it paints, so that blending would change nothing.
bool isWhollyOpaque(const DrawList& list, const DrawList::Run& run) {
    // Masks can make an opaque quad partly transparent, and the other modes mix with what lies
    // below.
    if (run.material.blendMode != BlendMode::kNormal || list.clips[run.material.clip].maskCount > 0) return false;
    // The covers must be sorted by quad, as the search and the walk in step both need it. A run of
    // quads 5 to 7 passes only with whole covers for 5, 6 and 7; if 6 has none, the walk meets 7
    // in its place and answers false.
    auto cover = std::ranges::lower_bound(list.covers, run.firstQuad, {}, &DrawList::Cover::quad);
    for (std::size_t quad = run.firstQuad; quad < run.firstQuad + run.quadCount; ++quad, ++cover) {
        if (cover == list.covers.end() || cover->quad != quad || !cover->isWhole) return false;
    }
    return true;
}

}  // namespace

// What outlasts a frame: the GL objects, the memory of what was drawn last, and the settings.
struct Renderer::Parts {
    void bindMasks(const DrawList& list, int innermost, const Shaders::Program& program, Log& log);
    /// Within `area`.
    void drawQuads(const DrawList& list, const DrawList::Run& run, std::size_t firstQuad, std::size_t quadCount,
                   const Bounds& area, Size pixels, Log& log);
    void drawWhole(const DrawList& list, Size pixels, Log& log);
    /// False when nothing needed drawing.
    bool drawChanges(const DrawList& list, Size pixels, Log& log);
    /// Each cleared and drawn again, on the bound framebuffer.
    void drawAreas(const DrawList& list, std::span<const Bounds> areas, Size pixels, Log& log);
    void drawArea(const DrawList& list, const Bounds& area, Size pixels, Log& log);

    Canvas canvas;
    Shaders shaders;
    GpuTextures textures;
    Buffer vertices;
    Buffer indices;
    RenderStats stats;
    bool hasSavings = true;
    // Set by showAgain and used up by the next drawChanges.
    bool isShownAgain = false;
    bool surfaceKeepsPixels = false;
    /// The size of the surface's pixels that were drawn last, where it keeps them.
    Size keptPixels;
    /// Behind the surface, which was last drawn on directly.
    bool isPictureStale = false;
    // Holds the frame that the next one is compared with, and the extents of the current quads,
    // which drawArea reads.
    Damage damage;
    Picture picture;
};

// Walks outwards from the innermost clip until one without masks. The chain must have as many
// steps as the innermost maskCount, and no more than kMaxMasks, or the rows would overflow. Two
// masks use units 1 and 2 and send four rows of three numbers.
void Renderer::Parts::bindMasks(const DrawList& list, int innermost, const Shaders::Program& program, Log& log) {
    std::array<GLfloat, 6 * kMaxMasks> rows{};
    auto next = rows.begin();
    GLenum unit = GL_TEXTURE1;
    for (const Clip* clip = &list.clips[innermost]; clip->maskCount > 0; clip = &list.clips[clip->outerMask]) {
        glActiveTexture(unit++);
        // Without a texture the mask is a plain rectangle: the white texel changes nothing, and
        // the shader's test of the mask's edges does the clipping.
        clip->maskTexture ? textures.bind(*clip->maskTexture, 0, log) : textures.bindWhite();
        const auto [a, b, c, d, tx, ty] = clip->toMask;
        // Reordered into the rows (a, c, tx) and (b, d, ty), whose dot products with (x, y, 1)
        // give the place in the mask.
        for (const double value : {a, c, tx, b, d, ty}) *next++ = static_cast<GLfloat>(value);
    }
    // The picture or glyph page is bound next, to whichever unit is active, and the shader looks
    // for it in unit 0.
    glActiveTexture(GL_TEXTURE0);
    glUniform3fv(program.toMask, 2 * list.clips[innermost].maskCount, rows.data());
}

// Returns before touching GL state or uploading a picture when the clip and the area do not meet.
// The vertices and indices must be bound already, and the scissor test enabled.
void Renderer::Parts::drawQuads(const DrawList& list, const DrawList::Run& run, std::size_t firstQuad,
                                std::size_t quadCount, const Bounds& area, Size pixels, Log& log) {
    const Material& material = run.material;
    const Clip& clip = list.clips[material.clip];
    const Bounds scissor = clip.scissor.intersected(area);
    if (scissor.isEmpty()) return;
    const Shaders::Program& program = shaders.use({material.source, clip.maskCount, material.brightness != 0});
    // Scales pixels to clip space and turns y over; the shader then adds (-1, 1). At 800 by 600,
    // the point (400, 300) becomes (1, -1) and lands on (0, 0), the centre.
    glUniform2f(program.pixelSize, static_cast<GLfloat>(2 / pixels.width), static_cast<GLfloat>(-2 / pixels.height));
    // A variant that does not use a uniform may have location -1 for it, which GL ignores, so
    // these need no test.
    glUniform4fv(program.tile, 1, material.tile.data());
    glUniform1f(program.brightness, material.brightness);

    if (clip.maskCount > 0) bindMasks(list, material.clip, program, log);
    // For a picture the layer is the halved level, and for glyphs it is the page.
    if (material.texture) textures.bind(*material.texture, material.layer, log);
    if (material.source == Source::kGlyphs) textures.bindGlyphPage(material.layer);
    // Software rasterisers write opaque pixels faster without it.
    if (hasSavings && isWhollyOpaque(list, run)) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    setBlendMode(material.blendMode);
    setScissor(scissor, pixels);

    pointAttributesAt(firstQuad);
    // The null pointer is offset 0 in the bound index buffer. Each quad takes 6 indices, so 10
    // quads draw 60.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * std::size(kQuadIndices)), GL_UNSIGNED_SHORT, nullptr);
}

// Clears first, then draws each run in the list's order, limited only by its own clip. The damage
// is not told, so callers that compare frames must do that themselves.
void Renderer::Parts::drawWhole(const DrawList& list, Size pixels, Log& log) {
    vertices.fill(GL_ARRAY_BUFFER, list.quads, GL_STREAM_DRAW);
    indices.bind(GL_ELEMENT_ARRAY_BUFFER);
    clearSurface(pixels);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    const Bounds whole{0, 0, pixels.width, pixels.height};
    for (const DrawList::Run& run : list.runs) drawQuads(list, run, run.firstQuad, run.quadCount, whole, pixels, log);
    glDisable(GL_SCISSOR_TEST);
}

bool Renderer::Parts::drawChanges(const DrawList& list, Size pixels, Log& log) {
    const bool isShown = std::exchange(isShownAgain, false);
    if (surfaceKeepsPixels) {
        // The exchange comes first so that the size is stored even when the frame is shown again.
        // Forgetting makes the comparison treat the frame as wholly changed.
        if (std::exchange(keptPixels, pixels) != pixels || isShown) damage.forget();
        // The generation matters because equal quads may look different once their glyph texels
        // have been given to others.
        damage.compare(list, canvas.glyphs().generation(), pixels);
        if (damage.areas().empty()) return false;
        drawAreas(list, damage.areas(), pixels, log);
        return true;
    }

    // The surface need not be framebuffer 0, so its name is taken before the picture is bound.
    GLint surface = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &surface);
    const auto bindSurface = [surface] { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface)); };
    const Picture::State state = picture.bind(pixels);
    if (state != Picture::State::kKept) damage.forget();
    damage.compare(list, canvas.glyphs().generation(), pixels);
    // When shown again without changes, the frame goes on: no area is redrawn unless the picture
    // is stale, but the copy still fills the surface.
    if (damage.areas().empty() && !isShown) {
        bindSurface();
        return false;
    }

    double changed = 0;
    // Overlapping areas count twice, so the sum may exceed what really changed. On 1000 by 800
    // pixels, drawing whole starts at 600000.
    for (const Bounds& area : damage.areas()) changed += area.width() * area.height();
    if (state == Picture::State::kUnusable || changed >= kMostChanged * pixels.width * pixels.height) {
        // As under a moving background: the copy would cost more than it saves.
        bindSurface();
        drawWhole(list, pixels, log);
        isPictureStale = true;
        return true;
    }
    const Bounds whole{0, 0, pixels.width, pixels.height};
    // After a frame drawn straight on the surface, the picture lacks those pixels, so the first
    // small change redraws it whole and the next one only its areas.
    drawAreas(list, std::exchange(isPictureStale, false) ? std::span(&whole, 1) : damage.areas(), pixels, log);
    bindSurface();
    picture.copy(shaders);
    return true;
}

void Renderer::Parts::drawAreas(const DrawList& list, std::span<const Bounds> areas, Size pixels, Log& log) {
    if (areas.empty()) return;
    vertices.fill(GL_ARRAY_BUFFER, list.quads, GL_STREAM_DRAW);
    indices.bind(GL_ELEMENT_ARRAY_BUFFER);
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_BLEND);
    // One after the other, since they may overlap.
    for (const Bounds& area : areas) {
        // Limits the clear to this area. drawQuads then narrows the scissor for each run, so it
        // must be set again for the next area.
        setScissor(area, pixels);
        glClear(GL_COLOR_BUFFER_BIT);
        drawArea(list, area, pixels, log);
    }
    glDisable(GL_SCISSOR_TEST);
}

/// Each run that reaches the area, whole: software GL may round a draw of a few of its quads otherwise than the same
/// quads among the rest.
void Renderer::Parts::drawArea(const DrawList& list, const Bounds& area, Size pixels, Log& log) {
    // One extent for each quad, in the order of the list, as left by the comparison that must have
    // come before.
    const std::vector<Bounds>& extents = damage.extents();
    for (const DrawList::Run& run : list.runs) {
        const auto first = extents.begin() + static_cast<std::ptrdiff_t>(run.firstQuad);
        if (std::any_of(first, first + static_cast<std::ptrdiff_t>(run.quadCount),
                        [&area](const Bounds& extent) { return extent.overlaps(area); })) {
            drawQuads(list, run, run.firstQuad, run.quadCount, area, pixels, log);
        }
    }
}

// The indices are the same for each run, so they are uploaded once and a draw uses as many of them
// as it needs.
Renderer::Renderer() : parts_(std::make_unique<Parts>()) {
    parts_->indices.fill(GL_ELEMENT_ARRAY_BUFFER, indicesOfLongestRun(), GL_STATIC_DRAW);
}

// Defined here, where Parts is complete, because the unique_ptr must be able to delete it.
Renderer::~Renderer() = default;

// The order matters: recording comes first, since it settles which quads and glyphs the frame has,
// and changed glyph rows must reach the GPU before a run draws from them.
bool Renderer::draw(Runtime& runtime, Size pixels) {
    Parts& parts = *parts_;
    // Less than one pixel leaves nothing to draw on, and the statistics stay those of the frame
    // before.
    if (pixels.width < 1 || pixels.height < 1) return false;
    DrawList& list = parts.canvas.record(runtime, pixels);
    const Hidden hidden = parts.hasSavings ? hideCovered(list) : Hidden{};
    parts.textures.releaseUnused();
    parts.textures.update(parts.canvas.glyphs());

    bool isDrawn = true;
    if (parts.hasSavings) {
        isDrawn = parts.drawChanges(list, pixels, runtime.log());
    } else {
        parts.drawWhole(list, pixels, runtime.log());
    }
    // Comes after the drawing, so that pictures the frame itself had to upload take precedence.
    parts.textures.preload(list.preloads, runtime.log());

    parts.stats = {.drawCalls = static_cast<int>(list.runs.size()),
                   .quads = static_cast<int>(list.quads.size()),
                   .isDrawn = isDrawn,
                   .hiddenQuads = static_cast<int>(hidden.quads),
                   .hiddenPixels = hidden.pixels,
                   .textureBytes = parts.textures.bytes()};
    runtime.diagnostics().textureBytes = parts.stats.textureBytes;
    return isDrawn;
}

// Frames drawn without savings are not compared, so what the damage remembers would be out of
// date. Setting the same value again costs no redraw.
void Renderer::setSavings(bool savings) {
    if (std::exchange(parts_->hasSavings, savings) != savings) parts_->damage.forget();
}

// The other way of drawing keeps its pixels elsewhere, so the remembered frame does not describe
// them.
void Renderer::setSurfaceKeepsPixels(bool keeps) {
    if (std::exchange(parts_->surfaceKeepsPixels, keeps) != keeps) parts_->damage.forget();
}

// Without savings the flag stays set, as drawWhole fills the framebuffer anyway, and it is served
// once savings are on again.
void Renderer::showAgain() {
    parts_->isShownAgain = true;
}

void Renderer::redrawWhole() {
    parts_->damage.forget();
}

const RenderStats& Renderer::stats() const {
    return parts_->stats;
}

}  // namespace engine
