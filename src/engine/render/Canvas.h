/// What display objects draw on. It turns the tree into a `DrawList` and needs no GL context; once its lists have
/// grown to a scene's size it does not allocate.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/display/Outline.h"
#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {

struct Gradient;
struct ImageSheet;
struct RepeatingFill;
struct SheetFrame;
struct TextLayout;

struct Tint {
    Color color;
    double brightness = 0;
};

struct Fill {
    Tint tint;
    /// What a gradient spans, and whose top left corner a pattern starts in.
    Bounds box;
    const Gradient* gradient = nullptr;
    const RepeatingFill* pattern = nullptr;
};

struct Stroke {
    Color color;
    double width = 1;
    bool isClosed = false;
};

class Canvas {
public:
    /// Draws the stage for a surface of this many pixels. The list is good until the tree next changes.
    DrawList& record(Runtime& runtime, Size pixels);
    GlyphAtlas& glyphs() { return glyphs_; }

    // For `DisplayObject::draw`, in its local coordinates.

    void drawObject(const DisplayObject& child);
    /// Holds until the object is drawn. False when nothing is left to draw on.
    bool clipTo(const Bounds& box);
    /// Until the object is drawn, frames of any size come from the copy that suits this one at this scale, so that they
    /// share a draw call.
    void sampleAs(const ImageSheet& sheet, const SheetFrame& frame, double scale);
    void drawFrame(const ImageSheet& sheet, const SheetFrame& frame, const Bounds& box, const Tint& tint);
    void drawFrame(const ImageSheet& sheet, const SheetFrame& frame, const Bounds& box, const Tint& tint,
                   const Transform& placement);
    void drawText(const TextLayout& layout, Vec2 corner, const Tint& tint);
    /// Without `triangles` the outline must be convex.
    void fill(std::span<const Vec2> outline, std::span<const Triangle> triangles, const Fill& fill);
    void stroke(std::span<const Vec2> points, const Stroke& stroke);
    /// Draws nothing, but has the picture made ready for a later frame.
    void preload(const Texture& texture) { list_.preloads.push_back(&texture); }
    /// An outline that is good until the next call.
    std::span<const Vec2> roundedBox(const Bounds& box, Vec2 radii);

private:
    struct State {
        /// From local coordinates to pixels.
        Transform transform;
        double alpha = 1;
        BlendMode blendMode = BlendMode::kNormal;
        int clip = 0;
        std::optional<int> level;
    };
    /// A point of an outline in pixels, and the offset from it that lies one pixel left of both of its edges.
    struct Joint {
        Vec2 position;
        Vec2 mitre;
    };

    /// Replaces what has been drawn by the edges of its quads.
    void reduceToWireframe();
    void outlineBodies(const DisplayObject& object);

    bool applyMask(const Mask& mask);
    bool pushClip(const Bounds& box, const Transform& toPixels, const Texture* texture);
    bool isClippedAway(const Bounds& pixels) const { return !pixels.overlaps(list_.clips[state_.clip].scissor); }
    Material material(Material::Source source, const Tint& tint) const;
    /// Fills `joints_`. False when the points, `reach` pixels thick, lie outside the clip.
    bool traceJoints(std::span<const Vec2> points, bool isClosed, double reach);

    /// Whether the quad just added, of this material, paints opaque wherever it paints.
    bool canCover(const Material& material) const;
    /// Notes the whole pixels within these of the quad just added.
    void addCover(const Bounds& opaque, bool isWhole);
    /// For the quad just added, upright, which shows `area` of a level of the texture: where its samples are all
    /// opaque.
    void coverWithFrame(const Texture& texture, int level, const Bounds& area);
    /// For the quad just added, an upright box.
    void coverWithFill(const Material& paint);

    DrawList list_;
    Batcher batcher_;
    GlyphAtlas glyphs_;
    State state_;
    std::vector<Vec2> outline_;
    std::vector<Joint> joints_;
};

}  // namespace engine
