/// Where a frame would look different from the one before it. Each quad is known by everything that decides its
/// pixels: its vertices, its material with each picture named by its id, and its clip with its masks. The quads of the
/// two frames are matched in drawing order, and every quad left unmatched, old or new, damages what it can touch. No
/// other pixel can differ: the quads over it are the same, in the same order. Nor can one that an opaque quad drawn
/// later covers: that quad is either the same in both frames, or damages it itself.
///
/// Once it has seen lists as long, it does not allocate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Damage {
public:
    /// So many rectangles at most, which may overlap.
    static constexpr std::size_t kMostAreas = 8;
    /// While the edits are gathered, so many rectangles at most, which are then joined down to `kMostAreas`.
    static constexpr std::size_t kMostPieces = 32;
    /// The largest covers of a frame, which are taken out of the damage of what lies under them.
    static constexpr std::size_t kMostCovers = 32;
    /// Quads added and removed between two frames, past which the whole frame is redrawn.
    static constexpr int kMostEdits = 256;

    /// Compares the list with the one last compared, and keeps it for the next time. `glyphGeneration` is the glyph
    /// atlas's.
    void compare(const DrawList& list, std::uint64_t glyphGeneration, Size pixels);
    /// The next comparison finds everything changed.
    void forget() { isForgotten_ = true; }

    /// In whole pixels, from the top left; empty when the frame is as the last one.
    std::span<const Bounds> areas() const { return areas_; }
    /// Of each quad of the list last compared: the whole pixels that it can touch, perhaps empty.
    const std::vector<Bounds>& extents() const { return frames_[current_].extents; }

private:
    struct MaskKey {
        /// Zero for a plain rectangle.
        std::uint64_t texture = 0;
        Transform toMask;
    };
    struct ClipKey {
        Bounds scissor;
        int maskCount = 0;
        std::array<MaskKey, kMaxMasks> masks{};
    };
    struct MaterialKey {
        Material::Source source = Material::Source::kSolid;
        std::uint64_t texture = 0;
        int layer = 0;
        int clip = 0;
        BlendMode blendMode = BlendMode::kNormal;
        float brightness = 0;
        std::array<float, 4> tile{};
    };
    struct Frame {
        std::vector<Quad> quads;
        /// Of each quad.
        std::vector<std::uint32_t> materials;
        std::vector<Bounds> extents;
        /// Of each run.
        std::vector<MaterialKey> materialKeys;
        std::vector<std::uint64_t> materialHashes;
        std::vector<ClipKey> clipKeys;
        std::vector<std::uint64_t> clipHashes;
        /// By area, largest first.
        std::array<DrawList::Cover, kMostCovers> covers{};
        std::size_t coverCount = 0;
        Size pixels;
    };

    void keep(Frame& frame, const DrawList& list, std::uint64_t glyphGeneration, Size pixels);
    static void keepLargestCovers(Frame& frame, const DrawList& list);
    bool isSame(std::size_t old, std::size_t now) const;
    bool isSameClip(int old, int now) const;
    /// False when the frames differ by more than `kMostEdits` quads.
    bool matchQuads();
    void addEdit(const Frame& frame, std::size_t quad);
    void add(Bounds area);
    /// Joins, again and again, the two areas that the rectangle around both adds least to.
    void joinDownToMostAreas();
    void setWhole();

    std::array<Frame, 2> frames_;
    std::size_t current_ = 0;
    bool isForgotten_ = true;
    std::vector<Bounds> areas_;
    /// What is left of an edit's extent under the covers.
    std::vector<Bounds> pieces_;
    std::vector<double> wastes_;
    /// The furthest point on each diagonal, after each number of edits.
    std::vector<int> furthest_;
    std::vector<int> trace_;
};

}  // namespace engine
