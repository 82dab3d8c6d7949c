/*
 * Turns a tree of display objects into a flat list of coloured, textured quads in pixels.
 * Recording empties the list, puts the viewport in as clip 0 and walks the tree; each object draws
 * under a state of transform, alpha, blend mode, clip and picture level that is put back
 * afterwards, so its changes do not reach its siblings. Frames and glyphs become one quad each,
 * while fills and strokes are first traced into joints and then built from these. A quad found to
 * paint opaque also leaves a cover, which refers to the last quad in the list and so has to be
 * added straight after it. Once drawing is over, the batcher regroups the list.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Runtime.h"
#include "engine/core/Diagnostics.h"
#include "engine/display/Group.h"
#include "engine/display/Screen.h"
#include "engine/display/Shapes.h"
#include "engine/display/TextLayout.h"
#include "engine/display/Texture.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

using Source = Material::Source;

/// A smooth edge fades out over one pixel, half of it on either side.
constexpr double kFeather = 0.5;
/// How far the point of a sharp corner may reach, in half widths of the stroke.
constexpr double kMitreLimit = 3;
/// Bilinear filtering skips no texel down to half size. Just before that the next level takes over.
constexpr double kMostTexelsPerPixel = 1.9;
// Differences below this count as rounding errors, be it in a transform's factors, in pixels or in
// texels.
constexpr double kNegligible = 1e-6;

// Holds for turns by multiples of 90 degrees, scaled or mirrored as well: either b and c vanish
// and the axes stay, or a and d vanish and the axes swap.
bool isUpright(const Transform& transform) {
    return std::abs(transform.b) + std::abs(transform.c) < kNegligible ||
           std::abs(transform.a) + std::abs(transform.d) < kNegligible;
}

/// The pixels that a unit covers, averaged over both axes.
double meanScale(const Transform& transform) {
    // The determinant is the area of a transformed unit square, and its root the side of a square
    // that large. Scales of 4 across and 1 down give 2. Mirroring makes the determinant negative,
    // hence the absolute value.
    return std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
}

/// From the unit square onto a box.
Transform onto(const Bounds& box) {
    // Its inverse takes a point of the box to its share of the width and height. A box without
    // width or height gives a transform that has no inverse, which callers test for before they
    // draw.
    return {box.width(), 0, 0, box.height(), box.xMin, box.yMin};
}

/// Also takes NaN to 0.
float unit(double value) {
    // The comparison fails for NaN, whereas std::min alone would hand it on.
    return static_cast<float>(value > 0 ? std::min(value, 1.0) : 0);
}

// The colour is premultiplied: red, green and blue are scaled by the opacity, so that four zero
// bytes are a transparent point that any colour can fade to. Red at half alpha has an opacity of
// 127.5 and becomes 128, 0, 0, 128.
PackedColor pack(const Color& color, double alpha) {
    const float opacity = unit(color.a * alpha) * 255;
    // Never negative, so adding a half rounds to nearest.
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(value + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
    };
    return {byte(unit(color.r) * opacity), byte(unit(color.g) * opacity), byte(unit(color.b) * opacity), byte(opacity)};
}

// Positions are narrowed to float here, so the exact comparisons of corners further down work on
// the rounded values.
Vertex vertex(Vec2 position, PackedColor color, Vec2 texel = {}, const std::array<float, 4>& limits = {}) {
    return {static_cast<float>(position.x),
            static_cast<float>(position.y),
            static_cast<float>(texel.x),
            static_cast<float>(texel.y),
            limits,
            color};
}

/// Shows `area` of a texture on the unit square under `square`.
void setQuad(Quad& quad, const Transform& square, const Bounds& area, const std::array<float, 4>& limits,
             PackedColor color) {
    // The translation is where (0, 0) lands, and (a, b) and (c, d) are the sides that start there.
    // Corners run around the quad from the frame's top left, an order that the cover code relies
    // on.
    const Vec2 origin{square.tx, square.ty}, across{square.a, square.b}, down{square.c, square.d};
    quad.corners[0] = vertex(origin, color, {area.xMin, area.yMin}, limits);
    quad.corners[1] = vertex(origin + across, color, {area.xMax, area.yMin}, limits);
    quad.corners[2] = vertex(origin + across + down, color, {area.xMax, area.yMax}, limits);
    quad.corners[3] = vertex(origin + down, color, {area.xMin, area.yMax}, limits);
}

// Each corner is the origin plus neither, one or both of the sides, so the least x takes just the
// negative ones of a and c. Sides (3, 0) and (-2, 5) from (10, 10) span 8 to 13 across and 10 to
// 15 down.
Bounds extentOf(const Transform& square) {
    const auto [a, b, c, d, x, y] = square;
    return {x + std::min(a, 0.0) + std::min(c, 0.0), y + std::min(b, 0.0) + std::min(d, 0.0),
            x + std::max(a, 0.0) + std::max(c, 0.0), y + std::max(b, 0.0) + std::max(d, 0.0)};
}

/// Where to sample a frame that is drawn on the unit square under `square`.
struct Sampling {
    // With `fixedLevel` the size on screen plays no part; without it the level follows from how
    // many texels fall on a pixel.
    Sampling(const ImageSheet& sheet, const SheetFrame& frame, const Transform& square,
             std::optional<int> fixedLevel = std::nullopt) {
        const Size pixels = sheet.texture->pixels();
        // Texels per unit of the sheet's content. A texture 1024 pixels wide for a sheet of 512
        // units has 2, so a frame at x = 10 starts at texel 20.
        const Vec2 density{pixels.width / sheet.layout.sheetContentWidth,
                           pixels.height / sheet.layout.sheetContentHeight};
        Bounds texels{frame.x * density.x, frame.y * density.y, (frame.x + frame.width) * density.x,
                      (frame.y + frame.height) * density.y};
        int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
        // Each round halves the frame. With 200 texels on 50 pixels the bound is 1.9 * 50 = 95:
        // 200 and 100 exceed it, 50 does not, so level 2 is taken if there are that many levels.
        while (fixedLevel ? level < *fixedLevel : level + 1 < kPictureLevels && isCrowded(texels, square)) {
            ++level;
            texels = {texels.xMin / 2, texels.yMin / 2, texels.xMax / 2, texels.yMax / 2};
            width /= 2, height /= 2;
        }

        const Vec2 texel{1.0 / width, 1.0 / height};
        area = {texels.xMin * texel.x, texels.yMin * texel.y, texels.xMax * texel.x, texels.yMax * texel.y};
        // In a smaller level, a texel that the frame's edge cuts through is mixed with the neighbour's.
        if (level > 0) {
            texels = {std::ceil(texels.xMin), std::ceil(texels.yMin), std::floor(texels.xMax), std::floor(texels.yMax)};
        }
        // Half a texel inside the edge is the centre of the outermost texel, where bilinear
        // filtering gives its neighbour no weight. A frame over texels 20 to 30 is sampled from
        // 20.5 to 29.5.
        limits = {static_cast<float>((texels.xMin + 0.5) * texel.x), static_cast<float>((texels.yMin + 0.5) * texel.y),
                  static_cast<float>((texels.xMax - 0.5) * texel.x), static_cast<float>((texels.yMax - 0.5) * texel.y)};
    }

    // Both axes must be crowded, so a picture squeezed along one of them keeps its finer level.
    static bool isCrowded(const Bounds& texels, const Transform& square) {
        return isCrowded(texels.width(), square.a, square.b) && isCrowded(texels.height(), square.c, square.d);
    }

    /// Whether these texels are too many for a side of (dx, dy) pixels, and enough to be halved.
    static bool isCrowded(double texels, double dx, double dy) {
        // Comparing squares spares a root. A side of 4 texels still has 2 after halving, which
        // leaves at least one whole texel when the edges are then rounded inwards, so the sample
        // limits do not cross.
        return texels * texels > kMostTexelsPerPixel * kMostTexelsPerPixel * (dx * dx + dy * dy) && texels >= 4;
    }

    int level = 0;
    // In shares of the level's size, as are the limits, which hold the lowest u and v and then the
    // highest.
    Bounds area;
    std::array<float, 4> limits{};
};

/// Gives the points of a filled figure their colour and their place in the pattern.
class Brush {
public:
    // Keeps a reference to the fill, which has to outlive the brush. `toBox_` leads from pixels
    // back to the unit square of the fill's box, where a gradient is measured.
    Brush(const Fill& fill, const Transform& toPixels, double alpha)
        : fill_(fill), toBox_((toPixels * onto(fill.box)).inverse()), alpha_(alpha) {}

    /// Makes `material` draw the fill's pattern.
    void loadPattern(const Transform& toPixels, Material& material) {
        // The fill must have a pattern. This has to run before `at` is called, since it sets the
        // transform and limits that go into each vertex.
        const RepeatingFill& pattern = *fill_.pattern;
        const SheetFrame& frame = pattern.sheet->frame(pattern.frame);
        // A tile size that is not positive on both axes gives way to the frame's own size.
        const bool isSized = pattern.tileSize.width > 0 && pattern.tileSize.height > 0;
        const auto [width, height] = isSized ? pattern.tileSize : frame.logicalSize();
        const Transform tile = toPixels * Transform{width, 0, 0, height, fill_.box.xMin, fill_.box.yMin};
        // From pixels to a space where a tile is 1 by 1. Tiles repeat, so just the fraction of the
        // offset matters: 2.25 shifts like 0.25.
        toPattern_ = Transform::of({std::fmod(pattern.offset.x, 1), std::fmod(pattern.offset.y, 1)}) * tile.inverse();

        const Sampling sampling(*pattern.sheet, frame, tile);
        limits_ = sampling.limits;
        material.source = Source::kPattern;
        material.texture = pattern.sheet->texture.get();
        material.layer = sampling.level;
        // The corner and then the size, not two corners; `coverWithFill` reads them back in this
        // order.
        material.tile = {static_cast<float>(sampling.area.xMin), static_cast<float>(sampling.area.yMin),
                         static_cast<float>(sampling.area.width()), static_cast<float>(sampling.area.height())};
    }

    // A coverage of 0 makes the point transparent, which is how the rim of a fill fades out.
    Vertex at(Vec2 pixel, double coverage = 1) const {
        return vertex(pixel, pack(colorAt(pixel), alpha_ * coverage), toPattern_.apply(pixel), limits_);
    }

private:
    Color colorAt(Vec2 pixel) const {
        const Color& tint = fill_.tint.color;
        if (!fill_.gradient) return tint;
        using enum Gradient::Direction;
        const auto& [from, to, direction] = *fill_.gradient;
        const Vec2 place = toBox_.apply(pixel);
        // Clamped because the points of a faded rim lie outside the outline, and the outline
        // itself may pass beyond the box.
        const double along = unit(direction == kDown || direction == kUp ? place.y : place.x);
        // Up and left run against the axis: a quarter of the way down, `kDown` mixes in 0.25 of
        // `to` and `kUp` 0.75.
        const Color color = from.mixed(to, direction == kDown || direction == kRight ? along : 1 - along);
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }

    const Fill& fill_;
    Transform toBox_;
    Transform toPattern_;
    std::array<float, 4> limits_{};
    double alpha_;
};

// As an end of a span it means that nothing limits the samples on that side.
constexpr double kUnbounded = std::numeric_limits<double>::infinity();
/// How far from the middle between two texels a sample must stay to take nothing of the farther one.
constexpr double kSampleMargin = 1.0 / 16;

/// A closed range of reals; empty when `low > high`.
struct Span {
    double low = -kUnbounded;
    double high = kUnbounded;
};

/// Along one edge of an upright quad, which runs from `from` to `to` in pixels while its texel coordinate runs from
/// `first` to `last`: where that coordinate lies in `texels`.
Span pixelsWhere(double from, double to, double first, double last, Span texels) {
    // A mirrored quad has `from` beyond `to`, so the ends are put in order.
    const Span edge{std::min(from, to), std::max(from, to)};
    if (texels.low == -kUnbounded && texels.high == kUnbounded) return edge;
    // The whole edge shows one texel coordinate, so it is in or out as a whole. Dividing by the
    // difference below would fail here.
    if (first == last) return texels.low <= first && first <= texels.high ? edge : Span{1, 0};
    // Pixels per texel, negative when the picture is mirrored. An edge from 100 to 200 showing
    // texels 0 to 50 has a slope of 2, so texels 10 to 40 lie at 120 to 180; run from 200 to 100
    // it gives the same pixels, with the ends swapped.
    const double slope = (to - from) / (last - first);
    const auto at = [&](double texel) { return std::isinf(texel) ? texel * slope : from + (texel - first) * slope; };
    const Span found = slope > 0 ? Span{at(texels.low), at(texels.high)} : Span{at(texels.high), at(texels.low)};
    return {std::max(found.low, edge.low), std::min(found.high, edge.high)};
}

/// Where along one axis of a frame, sampled between `first` and `last` (the frame's edges, in texels), every sample
/// takes only texels from `opaque`: filtering mixes the two nearest texels, except where the frame's edge stops it.
Span opaqueSamples(double first, double last, Span opaque) {
    const double lowest = first + 0.5, highest = last - 0.5;
    // Where the opaque texels reach the frame's edge, filtering has nothing beyond them to mix in,
    // so that side needs no bound.
    const bool reachesLow = opaque.low <= std::floor(first + kNegligible);
    const bool reachesHigh = opaque.high >= std::ceil(last - kNegligible);
    // For opaque texels 10 to 20 this gives 10.5625 to 19.4375. At 10.5, the centre of texel 10,
    // the weight of texel 9 is just gone, and the margin keeps clear of that point.
    const Span found{reachesLow ? -kUnbounded : opaque.low + 0.5 + kSampleMargin,
                     reachesHigh ? kUnbounded : opaque.high - 0.5 - kSampleMargin};
    // Too few opaque texels leave no sample between the bounds, or those that qualify lie beyond
    // what the frame is sampled at. The result is an empty span.
    if (found.low > found.high || found.low > highest || found.high < lowest) return {1, 0};
    // Samples beyond the frame's edge are taken at the edge.
    return {found.low <= lowest ? -kUnbounded : found.low, found.high >= highest ? kUnbounded : found.high};
}

/// From a texture's 0 to 1 to its texels.
Bounds texelsOf(const Bounds& area, Size size) {
    return {area.xMin * size.width, area.yMin * size.height, area.xMax * size.width, area.yMax * size.height};
}

/// The whole texels that samples within a frame can take.
Bounds touchedBy(const Bounds& frame) {
    // The tolerance keeps an edge at 19.9999999 from drawing in texel 19 when 20 is meant.
    return {std::floor(frame.xMin + kNegligible), std::floor(frame.yMin + kNegligible),
            std::ceil(frame.xMax - kNegligible), std::ceil(frame.yMax - kNegligible)};
}

// Opacity is blended between the corners, so 255 at all four means 255 throughout.
bool isOpaque(const Quad& quad) {
    return std::ranges::all_of(quad.corners, [](const Vertex& corner) { return corner.color[3] == 255; });
}

/// Whether the quad's sides run along the axes, with the first from its first corner to its second.
bool isUprightQuad(const Quad& quad) {
    // A quad turned by 90 degrees fails, as it must: `coverWithFrame` matches u with x and v with
    // y. A mirrored one passes.
    const auto& [a, b, c, d] = quad.corners;
    return a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x;
}

bool isUprightBox(std::span<const Vec2> outline, const Transform& toPixels) {
    if (outline.size() != 4 || !isUpright(toPixels)) return false;
    // The edge from the last corner back to the first counts too. The outline may start at any
    // corner and run either way round.
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 edge = outline[(i + 1) % 4] - outline[i];
        if (edge.x != 0 && edge.y != 0) return false;
    }
    return true;
}

}  // namespace

DrawList& Canvas::record(Runtime& runtime, Size pixels) {
    const Screen& screen = runtime.screen();
    const Bounds viewport = screen.viewport(pixels);
    // Done before any glyph is looked up, while no quad of the new list refers to the atlas yet.
    glyphs_.trim();
    list_.clear();
    // This becomes clip 0, the one a fresh `State` refers to.
    list_.clips.push_back({.scissor = viewport});
    // The inverse takes the visible content to the unit square, which is then spread over the
    // viewport. Alpha, blend mode, clip and level start from their defaults.
    state_ = {.transform = onto(viewport) * onto(screen.visible).inverse()};
    drawObject(runtime.root());
    if (runtime.diagnostics().drawMode == DrawMode::kWireframe) reduceToWireframe();
    // By now `drawObject` has put the stage's state back, so the outlines are stroked in stage
    // coordinates, after and thus above the picture.
    if (runtime.diagnostics().drawMode == DrawMode::kHybrid) outlineBodies(runtime.root());
    // Comes last because drawing refers to the newest quad by its place at the end of the list.
    batcher_.regroup(list_);
    return list_;
}

void Canvas::reduceToWireframe() {
    // Taken out of the list first, since `stroke` adds to it while these are read. Runs and covers
    // refer to quads by index and have to go with them.
    const std::vector<Quad> drawn = std::exchange(list_.quads, {});
    list_.runs.clear();
    list_.covers.clear();
    // The corners are in pixels already, and clip 0 is still in the list, so edges that a mask or
    // an inner clip would cut off are shown as well.
    state_ = {};
    for (const Quad& quad : drawn) {
        std::array<Vec2, 4> edges;
        std::ranges::transform(quad.corners, edges.begin(), [](const Vertex& at) { return Vec2{at.x, at.y}; });
        stroke(edges, {.color = kWhite, .isClosed = true});
    }
}

// Visits the whole tree whatever the visibility or alpha of its objects, unlike `drawObject`.
void Canvas::outlineBodies(const DisplayObject& object) {
    constexpr Color kBodyColor{0, 1, 0.4};
    if (object.body()) {
        for (const auto& outline : object.body()->outlines()) stroke(outline, {.color = kBodyColor, .isClosed = true});
    }
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children()) outlineBodies(*child);
    }
}

void Canvas::drawObject(const DisplayObject& child) {
    if (!child.isVisible || child.alpha <= 0) return;
    // A full copy, put back at the end, so that a clip or level set while the child draws ends
    // with it.
    const State outer = state_;
    state_.transform = outer.transform * child.transform();
    // Alphas multiply down the tree: 0.5 within 0.5 gives 0.25. One above 1 counts as 1, so a
    // child cannot outshine its parent.
    state_.alpha *= std::min(child.alpha, 1.0);
    // A normal child takes on the blend mode of the group around it.
    if (child.blendMode != BlendMode::kNormal) state_.blendMode = child.blendMode;
    // The child's transform must be in the state before its mask is applied, since the mask is
    // placed relative to it. A transform without an inverse squeezes the child to no area, so
    // there is nothing to draw.
    if (state_.transform.isInvertible() && (!child.mask() || applyMask(*child.mask()))) child.draw(*this);
    state_ = outer;
}

bool Canvas::clipTo(const Bounds& box) {
    return pushClip(box, state_.transform, nullptr);
}

bool Canvas::applyMask(const Mask& mask) {
    return pushClip(Bounds::around({}, mask.texture->size()), state_.transform * mask.transform(), mask.texture.get());
}

bool Canvas::pushClip(const Bounds& box, const Transform& toPixels, const Texture* texture) {
    const Transform square = toPixels * onto(box);
    const Bounds extent = extentOf(square);
    // Returns before the state or the list has changed; the caller then has nothing to draw.
    if (!square.isInvertible() || isClippedAway(extent)) return false;

    // A copy, not a reference, because the list of clips grows below. It also carries over the
    // masks already in force.
    Clip clip = list_.clips[state_.clip];
    // The first pixel whose centre is at or past the edge: 10.5 gives 10 and 10.6 gives 11. Both
    // sides use the same rule, so boxes that share an edge share no pixel.
    const auto edge = [](double pixel) { return std::ceil(pixel - 0.5); };
    clip.scissor =
        clip.scissor.intersected({edge(extent.xMin), edge(extent.yMin), edge(extent.xMax), edge(extent.yMax)});
    // Past the last texture unit a mask still clips to its rectangle.
    if ((texture || !isUpright(square)) && clip.maskCount < kMaxMasks) {
        // The clip points to the one it was made from, which links the masks into a chain. The
        // inverse finds a pixel's place on the mask. A turned box comes here without a texture, as
        // the scissor can hold just its extent.
        clip = {clip.scissor, clip.maskCount + 1, state_.clip, texture, square.inverse()};
    }
    state_.clip = static_cast<int>(list_.clips.size());
    list_.clips.push_back(clip);
    return true;
}

// The tint's colour is left out because it goes into the corners, so quads of different colours
// can have equal materials.
Material Canvas::material(Source source, const Tint& tint) const {
    return {.source = source,
            .clip = state_.clip,
            .blendMode = state_.blendMode,
            .brightness = static_cast<float>(tint.brightness)};
}

// Reads the last quad, so its corners must have been set. Another blend mode or a mask could let
// what lies below show through. Whether the texture is opaque is for the callers to find out.
bool Canvas::canCover(const Material& material) const {
    return material.blendMode == BlendMode::kNormal && list_.clips[material.clip].maskCount == 0 &&
           isOpaque(list_.quads.back());
}

void Canvas::addCover(const Bounds& opaque, bool isWhole) {
    // A pixel is painted opaque where its centre lies within the opaque part.
    const Bounds pixels = DrawList::pixelsWithin(opaque).intersected(list_.clips[state_.clip].scissor);
    // Covers are added as their quads are, which keeps them sorted by quad; `hideCovered` searches
    // them on that basis.
    if (!pixels.isEmpty()) list_.covers.push_back({pixels, list_.quads.size() - 1, isWhole});
}

// Works from texels to pixels: the largest opaque rectangle of texels, then the samples that take
// nothing else, then the stretch of the quad where these fall.
void Canvas::coverWithFrame(const Texture& texture, int level, const Bounds& area) {
    const Opacity* opacity = texture.opacity(level);
    if (!opacity) return;
    const Size size = opacity->size();
    const Bounds frame = texelsOf(area, size);
    const Bounds opaque = opacity->largestWithin(touchedBy(frame));
    const Span across = opaqueSamples(frame.xMin, frame.xMax, {opaque.xMin, opaque.xMax});
    const Span down = opaqueSamples(frame.yMin, frame.yMax, {opaque.yMin, opaque.yMax});
    const auto& [a, b, c, d] = list_.quads.back().corners;
    const Span x = pixelsWhere(a.x, b.x, a.u * size.width, b.u * size.width, across);
    const Span y = pixelsWhere(a.y, d.y, a.v * size.height, d.v * size.height, down);
    const auto isUnbounded = [](const Span& span) { return span.low == -kUnbounded && span.high == kUnbounded; };
    // The cover is whole when neither axis needs a bound, that is when no sample of the frame
    // meets a texel outside the opaque part.
    addCover({x.low, y.low, x.high, y.high}, isUnbounded(across) && isUnbounded(down));
}

void Canvas::coverWithFill(const Material& paint) {
    if (paint.source == Source::kPattern) {
        const Opacity* opacity = paint.texture->opacity(paint.layer);
        if (!opacity) return;
        const auto& [left, top, width, height] = paint.tile;
        const Bounds touched = touchedBy(texelsOf({left, top, left + width, top + height}, opacity->size()));
        // The tile repeats, so one texel that is not opaque would leave a hole in each copy. A
        // pattern covers entirely or not at all.
        if (opacity->largestWithin(touched) != touched) return;
    }
    // Opposite corners in either order, since the outline may start anywhere and the transform may
    // turn or mirror it.
    const auto& [a, b, c, d] = list_.quads.back().corners;
    addCover({std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)}, true);
}

void Canvas::sampleAs(const ImageSheet& sheet, const SheetFrame& frame, double scale) {
    const Bounds box{0, 0, frame.width * scale, frame.height * scale};
    // Just the lengths of the sides decide the level, so a box at the origin will do. `drawFrame`
    // passes the result on as the fixed level.
    state_.level = Sampling(sheet, frame, state_.transform * onto(box)).level;
}

void Canvas::drawFrame(const ImageSheet& sheet, const SheetFrame& frame, const Bounds& box, const Tint& tint) {
    const Transform square = state_.transform * onto(box);
    if (isClippedAway(extentOf(square))) return;
    const Sampling sampling(sheet, frame, square, state_.level);
    Material picture = material(Source::kPicture, tint);
    picture.texture = sheet.texture.get();
    picture.layer = sampling.level;
    // The quad has to be complete before the cover is considered, as both the test and the cover
    // read its corners.
    setQuad(list_.add(picture), square, sampling.area, sampling.limits, pack(tint.color, state_.alpha));
    if (canCover(picture) && isUprightQuad(list_.quads.back())) {
        coverWithFrame(*picture.texture, picture.layer, sampling.area);
    }
}

void Canvas::drawFrame(const ImageSheet& sheet, const SheetFrame& frame, const Bounds& box, const Tint& tint,
                       const Transform& placement) {
    // The placement applies to the box first and the object's own transform after it.
    const Transform outer = std::exchange(state_.transform, state_.transform * placement);
    drawFrame(sheet, frame, box, tint);
    state_.transform = outer;
}

void Canvas::drawText(const TextLayout& layout, Vec2 corner, const Tint& tint) {
    const Transform& toPixels = state_.transform;
    // The longer of the two axes decides, so letters stretched along one of them still have enough
    // texels there.
    const double scale = std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
    // Put this way round, the test also turns away NaN.
    if (!(layout.fontSize * scale > 0)) return;
    const int size = GlyphAtlas::sizeFor(layout.fontSize * scale);
    // Glyph boxes are in texels of the chosen size. A font size of 20 drawn from glyphs of size 40
    // has 0.5 units per texel.
    const double unitsPerTexel = layout.fontSize / size;
    const bool isLevel = std::abs(toPixels.b) < kNegligible;
    const PackedColor color = pack(tint.color, state_.alpha);
    Material glyphs = material(Source::kGlyphs, tint);

    for (const TextLayout::Character& character : layout.characters) {
        if (!character.face) continue;
        const GlyphAtlas::Glyph& glyph = glyphs_.glyph(*character.face, character.code, size);
        const Vec2 pen = corner + Vec2{character.x, character.line * layout.lineHeight + layout.baseline};
        Transform fromPen = toPixels * Transform{unitsPerTexel, 0, 0, unitsPerTexel, pen.x, pen.y};
        // A baseline between two rows of pixels would blur every letter.
        if (isLevel) fromPen.ty = std::round(fromPen.ty);
        const Transform square = fromPen * onto(glyph.box);
        // A glyph whose box has no area ends here too, as its square has no inverse.
        if (!square.isInvertible() || isClippedAway(extentOf(square))) continue;
        glyphs.layer = glyph.page;
        setQuad(list_.add(glyphs), square, glyph.area, {}, color);
    }
}

std::span<const Vec2> Canvas::roundedBox(const Bounds& box, Vec2 radii) {
    outline_.clear();
    appendRoundedBox(outline_, box, radii, meanScale(state_.transform));
    return outline_;
}

bool Canvas::traceJoints(std::span<const Vec2> points, bool isClosed, double reach) {
    if (points.size() < 2) return false;
    const Bounds extent = state_.transform.apply(boundsOf(points));
    // A sharp corner may reach this far beyond its point, so the extent is widened by it before
    // the stroke is judged to be out of sight.
    const double margin = reach * kMitreLimit;
    if (isClippedAway({extent.xMin - margin, extent.yMin - margin, extent.xMax + margin, extent.yMax + margin})) {
        return false;
    }

    joints_.clear();
    // Repeated points are kept, so that a joint has the same index as its point; the triangles of
    // a fill count on it.
    for (const Vec2 point : points) joints_.push_back({state_.transform.apply(point)});
    const std::size_t count = joints_.size();
    // The unit normal of the edge to the nearest distinct point on one side; none at an open end.
    const auto normal = [&](std::size_t at, bool isAhead) {
        // How many points can be tried on that side before an open line ends; a closed one can go
        // round to all the others.
        const std::size_t available = isClosed ? count - 1 : isAhead ? count - 1 - at : at;
        for (std::size_t gap = 1; gap <= available; ++gap) {
            const Vec2 edge = joints_[(isAhead ? at + gap : at + count - gap) % count].position - joints_[at].position;
            const double length = edge.length();
            // An edge of (10, 0) ahead gives (0, -1). Looking back, the edge points against the
            // outline, and the negative length turns its normal to the same side.
            if (length > kNegligible) return Vec2{edge.y, -edge.x} / (isAhead ? length : -length);
        }
        return Vec2{};
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = normal(i, false), after = normal(i, true);
        const Vec2 sum = before + after;
        const double length = sum.length();
        // The edges double back on each other or there are none, so no direction stands out and
        // the mitre is left as it is.
        if (length < kNegligible) continue;
        const bool isEnd = before == Vec2{} || after == Vec2{};
        // The sum gets shorter as the corner gets sharper, and 2 / length makes up for it so that
        // the stroke keeps its width. Normals (0, -1) and (1, 0) give (1, -1), about 1.41 long. At
        // an open end the sum is the one normal itself.
        joints_[i].mitre = isEnd ? sum : sum / length * std::min(2 / length, kMitreLimit);
    }
    return true;
}

void Canvas::fill(std::span<const Vec2> outline, std::span<const Triangle> triangles, const Fill& fill) {
    const Transform& toPixels = state_.transform;
    // The sign tells which way round the outline runs in pixels, mirroring included, and so
    // whether the mitres point out of the figure or into it.
    const double area = signedArea(outline) * (toPixels.a * toPixels.d - toPixels.b * toPixels.c);
    if (fill.tint.color.a <= 0 || area == 0 || !traceJoints(outline, true, kFeather)) return;
    Brush brush(fill, toPixels, state_.alpha);
    Material paint = material(Source::kSolid, fill.tint);
    if (fill.pattern) brush.loadPattern(toPixels, paint);

    // An upright box keeps hard edges, so that it meets its neighbours without a seam.
    const double outwards = isUprightBox(outline, toPixels) ? 0 : std::copysign(kFeather, area);
    const std::size_t count = joints_.size();
    // Full colour starts half a pixel inside the outline and is gone half a pixel outside it; for
    // an upright box both offsets are 0.
    const auto inner = [&](std::size_t i) { return brush.at(joints_[i].position - joints_[i].mitre * outwards); };
    const auto outer = [&](std::size_t i) { return brush.at(joints_[i].position + joints_[i].mitre * outwards, 0); };

    // The third corner is repeated, which leaves the second half of the quad without area.
    for (const auto& [a, b, c] : triangles) list_.add(paint).corners = {inner(a), inner(b), inner(c), inner(c)};
    // Cuts a convex outline into quads from both of its ends. Six points give 0, 1, 4, 5 and 1, 2,
    // 3, 4; with five, the last quad is the triangle 1, 2, 2, 3.
    for (std::size_t i = 0; triangles.empty() && i + 2 < count - i; ++i) {
        list_.add(paint).corners = {inner(i), inner(i + 1), inner(count - 2 - i), inner(count - 1 - i)};
    }
    // Four points made exactly one quad above, so the last quad in the list is the entire box.
    if (outwards == 0 && triangles.empty() && canCover(paint)) coverWithFill(paint);
    for (std::size_t i = 0; outwards != 0 && i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        list_.add(paint).corners = {outer(i), outer(next), inner(next), inner(i)};
    }
}

void Canvas::stroke(std::span<const Vec2> points, const Stroke& stroke) {
    if (stroke.width <= 0 || stroke.color.a <= 0) return;
    const double width = stroke.width * meanScale(state_.transform);
    // A width of 4 has a core of 1.5 and a reach of 2.5, so the fade is centred on the true edge
    // at 2. A width of 0.5 has no core, reaches 1 pixel to either side and is drawn at half alpha.
    const double core = std::max(width / 2 - kFeather, 0.0);
    const double reach = core + 2 * kFeather;
    if (!traceJoints(points, stroke.isClosed, reach)) return;

    // Across the stroke: a fading edge, the core, a fading edge. One thinner than a pixel is fainter instead.
    const PackedColor color = pack(stroke.color, state_.alpha * std::min(width, 1.0));
    const std::pair<double, PackedColor> rails[] = {{-reach, {}}, {-core, color}, {core, color}, {reach, {}}};
    const auto on = [&](std::size_t rail, const Joint& joint) {
        return vertex(joint.position + joint.mitre * rails[rail].first, rails[rail].second);
    };
    const Material paint = material(Source::kSolid, {});
    // A closed line begins with the segment from the last joint to the first; an open one leaves
    // that out.
    for (std::size_t i = stroke.isClosed ? 0 : 1; i < joints_.size(); ++i) {
        const Joint& from = joints_[(i + joints_.size() - 1) % joints_.size()];
        const Joint& to = joints_[i];
        // Four rails bound three bands, so each segment takes three quads, which share their
        // corners with those of the next.
        for (std::size_t rail = 0; rail < 3; ++rail) {
            list_.add(paint).corners = {on(rail, from), on(rail, to), on(rail + 1, to), on(rail + 1, from)};
        }
    }
}

}  // namespace engine
