/// One frame as the GPU wants it: quads in pixels, from the top left, in runs that each take one draw call.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

/// Premultiplied.
using PackedColor = std::array<std::uint8_t, 4>;

struct Vertex {
    float x, y;
    /// In the texture, from 0 to 1; in repetitions for a pattern.
    float u, v;
    /// The centres of the frame's outermost texels. No sample is taken beyond them, so neighbours never bleed in.
    std::array<float, 4> limits;
    PackedColor color;
};

/// Clockwise. A triangle repeats its last corner.
struct Quad {
    /// Left unset: whoever adds a quad writes all of it, and clearing it first would double the stores of a frame.
    Quad() {}  // NOLINT(modernize-use-equals-default)
    std::array<Vertex, 4> corners;

    /// The upright rectangle around its corners.
    Bounds extent() const;
};

/// A picture has copies at half, a quarter and an eighth of its size, for drawing it small.
inline constexpr int kPictureLevels = 4;
/// With the picture itself, these fill the eight texture units that every device has.
inline constexpr int kMaxMasks = 7;

/// What may be drawn on. Clips form chains that lead outwards to clip 0, the viewport.
struct Clip {
    /// Whole pixels.
    Bounds scissor;
    /// How many masks apply. With any, this entry holds the innermost and `outerMask` is the clip that has the next.
    int maskCount = 0;
    int outerMask = 0;
    /// Null for a plain rectangle that is not upright.
    const Texture* maskTexture = nullptr;
    /// From pixels to the mask's 0 to 1.
    Transform toMask;
};

struct Material {
    enum class Source : std::uint8_t { kSolid, kPicture, kPattern, kGlyphs };

    Source source = Source::kSolid;
    const Texture* texture = nullptr;
    /// The picture's level, or the page of the glyph atlas.
    int layer = 0;
    int clip = 0;
    BlendMode blendMode = BlendMode::kNormal;
    float brightness = 0;
    /// Of a pattern: its frame's left, top, width and height in the texture.
    std::array<float, 4> tile{};

    bool operator==(const Material&) const = default;
};

struct DrawList {
    /// What 16-bit indices reach.
    static constexpr std::size_t kMaxQuadsInRun = 65536 / 4;

    struct Run {
        Material material;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    /// The rasteriser snaps corners to a fraction of a pixel, which may bring a pixel's centre onto an edge.
    static constexpr double kCornerSnap = 1.0 / 64;

    /// How an area in pixels turns into whole pixels. Those whose centres it may reach, once its corners are snapped:
    /// the most that a quad over it can paint as its own.
    static Bounds pixelsReachedBy(const Bounds& area);
    /// Those whose centres surely lie within it, however its corners are snapped: what an opaque area surely paints.
    static Bounds pixelsWithin(const Bounds& area);
    /// Every pixel that any part of it touches, and one more around for filtering and for the edges that fade out.
    static Bounds pixelsTouchedBy(const Bounds& area);

    /// Where a quad surely paints every pixel opaque, in whole pixels within its clip: those whose centres lie within
    /// its opaque part.
    struct Cover {
        Bounds pixels;
        std::size_t quad = 0;
        /// Whether it paints opaque every pixel that it touches, and so needs no blending.
        bool isWhole = false;
    };

    std::vector<Quad> quads;
    std::vector<Run> runs;
    std::vector<Clip> clips;
    /// In drawing order.
    std::vector<Cover> covers;
    /// Pictures that a later frame will need.
    std::vector<const Texture*> preloads;

    Quad& add(const Material& material) {
        if (runs.empty() || runs.back().material != material || runs.back().quadCount == kMaxQuadsInRun) {
            runs.push_back({material, quads.size()});
        }
        ++runs.back().quadCount;
        return quads.emplace_back();
    }

    /// Keeps the memory for the next frame.
    void clear() {
        quads.clear();
        runs.clear();
        clips.clear();
        covers.clear();
        preloads.clear();
    }
};

}  // namespace engine
