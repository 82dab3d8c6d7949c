#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/Runtime.h"
#include "engine/core/Diagnostics.h"
#include "engine/render/Canvas.h"
#include "engine/render/Covers.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/Shaders.h"

namespace engine {
namespace {

using Source = Material::Source;

constexpr GLushort kQuadIndices[] = {0, 1, 2, 0, 2, 3};

class Buffer {
public:
    Buffer() { glGenBuffers(1, &name_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { glDeleteBuffers(1, &name_); }

    void bind(GLenum target) const { glBindBuffer(target, name_); }
    template <class T>
    void fill(GLenum target, const std::vector<T>& data, GLenum usage) const {
        bind(target);
        glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
    }

private:
    GLuint name_ = 0;
};

std::vector<GLushort> indicesOfLongestRun() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < DrawList::kMaxQuadsInRun; ++quad) {
        for (const GLushort corner : kQuadIndices) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    return indices;
}

void pointAttributesAt(std::size_t firstQuad) {
    const auto point = [firstQuad](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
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
    switch (mode) {
        case BlendMode::kNormal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::kAdd: return glBlendFunc(GL_ONE, GL_ONE);
        case BlendMode::kMultiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::kScreen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    }
}

void setScissor(const Bounds& area, Size pixels) {
    glScissor(static_cast<GLint>(area.xMin), static_cast<GLint>(pixels.height - area.yMax),
              static_cast<GLsizei>(area.width()), static_cast<GLsizei>(area.height()));
}

void clearSurface(Size pixels) {
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// BUNWICK_FULL_FRAMES=1 draws every frame whole, for comparing.
bool isSavingAsked() {
    const char* full = std::getenv("BUNWICK_FULL_FRAMES");
    return !full || std::string_view(full) != "1";
}

/// Whether every quad of the run paints opaque wherever it paints, so that blending would change nothing.
bool isWhollyOpaque(const DrawList& list, const DrawList::Run& run) {
    if (run.material.blendMode != BlendMode::kNormal || list.clips[run.material.clip].maskCount > 0) return false;
    auto cover = std::ranges::lower_bound(list.covers, run.firstQuad, {}, &DrawList::Cover::quad);
    for (std::size_t quad = run.firstQuad; quad < run.firstQuad + run.quadCount; ++quad, ++cover) {
        if (cover == list.covers.end() || cover->quad != quad || !cover->isWhole) return false;
    }
    return true;
}

}  // namespace

struct Renderer::Parts {
    void bindMasks(const DrawList& list, int innermost, const Shaders::Program& program, Log& log);
    void drawRun(const DrawList& list, const DrawList::Run& run, Size pixels, Log& log);

    Canvas canvas;
    Shaders shaders;
    GpuTextures textures;
    Buffer vertices;
    Buffer indices;
    RenderStats stats;
    bool isSaving = isSavingAsked();
};

void Renderer::Parts::bindMasks(const DrawList& list, int innermost, const Shaders::Program& program, Log& log) {
    std::array<GLfloat, 6 * kMaxMasks> rows{};
    auto next = rows.begin();
    GLenum unit = GL_TEXTURE1;
    for (const Clip* clip = &list.clips[innermost]; clip->maskCount > 0; clip = &list.clips[clip->outerMask]) {
        glActiveTexture(unit++);
        clip->maskTexture ? textures.bind(*clip->maskTexture, 0, log) : textures.bindWhite();
        const auto [a, b, c, d, tx, ty] = clip->toMask;
        for (const double value : {a, c, tx, b, d, ty}) *next++ = static_cast<GLfloat>(value);
    }
    glActiveTexture(GL_TEXTURE0);
    glUniform3fv(program.toMask, 2 * list.clips[innermost].maskCount, rows.data());
}

void Renderer::Parts::drawRun(const DrawList& list, const DrawList::Run& run, Size pixels, Log& log) {
    const Material& material = run.material;
    const Clip& clip = list.clips[material.clip];
    const Shaders::Program& program = shaders.use({material.source, clip.maskCount, material.brightness != 0});
    glUniform2f(program.pixelSize, static_cast<GLfloat>(2 / pixels.width), static_cast<GLfloat>(-2 / pixels.height));
    glUniform4fv(program.tile, 1, material.tile.data());
    glUniform1f(program.brightness, material.brightness);

    if (clip.maskCount > 0) bindMasks(list, material.clip, program, log);
    if (material.texture) textures.bind(*material.texture, material.layer, log);
    if (material.source == Source::kGlyphs) textures.bindGlyphPage(material.layer);
    // Software rasterisers write opaque pixels faster without it.
    if (isSaving && isWhollyOpaque(list, run)) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    setBlendMode(material.blendMode);
    setScissor(clip.scissor, pixels);

    pointAttributesAt(run.firstQuad);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * std::size(kQuadIndices)), GL_UNSIGNED_SHORT,
                   nullptr);
}

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {
    parts_->indices.fill(GL_ELEMENT_ARRAY_BUFFER, indicesOfLongestRun(), GL_STATIC_DRAW);
}

Renderer::~Renderer() = default;

void Renderer::draw(Runtime& runtime, Size pixels) {
    Parts& parts = *parts_;
    if (pixels.width < 1 || pixels.height < 1) return;
    DrawList& list = parts.canvas.record(runtime, pixels);
    const Hidden hidden = parts.isSaving ? hideCovered(list) : Hidden{};
    parts.textures.releaseUnused();
    parts.textures.update(parts.canvas.glyphs());
    parts.vertices.fill(GL_ARRAY_BUFFER, list.quads, GL_STREAM_DRAW);
    parts.indices.bind(GL_ELEMENT_ARRAY_BUFFER);

    clearSurface(pixels);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Run& run : list.runs) parts.drawRun(list, run, pixels, runtime.log());
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    parts.textures.preload(list.preloads, runtime.log());

    parts.stats = {.drawCalls = static_cast<int>(list.runs.size()),
                   .quads = static_cast<int>(list.quads.size()),
                   .hiddenQuads = static_cast<int>(hidden.quads),
                   .hiddenPixels = hidden.pixels,
                   .textureBytes = parts.textures.bytes()};
    runtime.diagnostics().textureBytes = parts.stats.textureBytes;
}

const RenderStats& Renderer::stats() const {
    return parts_->stats;
}

}  // namespace engine
