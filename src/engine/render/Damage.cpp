/*
 * Finds the rectangles of the surface to redraw by comparing the quads of two successive frames.
 * `compare` swaps the roles of the two stored frames, copies the new list over the older one, then
 * diffs it with the other. Each unmatched quad's extent, less what later opaque covers hide, is
 * merged into `areas_`, which is at last joined down to a few rectangles. The steps share
 * `frames_` and `current_`, so the new frame must be stored before anything is matched. When the
 * diff is not possible or grows too long, the whole surface is the one area.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/display/Texture.h"

namespace engine {
namespace {

/// Only to tell most differing materials apart quickly: equal hashes are always confirmed.
class Hasher {
public:
    explicit Hasher(std::uint64_t seed = 0) : value_(seed) {}

    // Each word is mixed into all that came before, so the same words in another order give
    // another hash.
    void add(std::uint64_t word) { value_ = std::rotl((value_ ^ word) * 0x9E3779B97F4A7C15ULL, 29); }
    // Goes by the bits, so 0 and -0 hash apart although `==` holds them equal. Such materials
    // count as changed, which costs a redraw but leaves nothing stale.
    void add(double number) { add(std::bit_cast<std::uint64_t>(number)); }
    void add(const Bounds& bounds) {
        for (const double edge : {bounds.xMin, bounds.yMin, bounds.xMax, bounds.yMax}) add(edge);
    }
    template <class T>
    void addBytes(const T& object) {
        // The object is read as whole 32-bit words, paired into 64 bits, with an odd one added
        // alone: five floats make two pairs and a single. Padding in a type would be hashed too
        // and set equal objects apart.
        static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
        std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)> words;
        std::memcpy(words.data(), &object, sizeof(T));
        for (std::size_t i = 0; i + 1 < words.size(); i += 2) add(std::uint64_t{words[i]} << 32 | words[i + 1]);
        if (words.size() % 2) add(std::uint64_t{words.back()});
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_;
};

bool isSameTransform(const Transform& a, const Transform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

/// What a quad can touch: rounded out, with a pixel more for filtering, within its scissor and the surface.
/// What a quad can touch, within its scissor and the surface.
Bounds extentOf(const Quad& quad, const Bounds& scissor, Size pixels) {
    const Bounds extent =
        DrawList::pixelsTouchedBy(quad.extent()).intersected(scissor).intersected({0, 0, pixels.width, pixels.height});
    // Also for a quad at no number.
    return extent.isEmpty() ? Bounds{} : extent;
}

double areaOf(const Bounds& area) {
    return area.width() * area.height();
}

/// What the rectangle around both holds that neither does.
double wasteOf(const Bounds& a, const Bounds& b) {
    // The two areas count the overlap twice, so it is added back once. Squares of side 10 at x 0
    // and x 5 give 150 - 100 - 100 + 50 = 0. Width and height are clamped one by one, since for
    // rectangles apart both ways two negatives would multiply to a positive.
    const Bounds overlap = a.intersected(b);
    return areaOf(a.united(b)) - areaOf(a) - areaOf(b) +
           std::max(0.0, overlap.width()) * std::max(0.0, overlap.height());
}

/// What is left of each piece, in up to four pieces each, as long as there is room for them.
std::size_t subtract(std::span<Bounds> pieces, std::size_t count, const Bounds& hole) {
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because its slot is overwritten below while its parts are still being written
        // out.
        const Bounds piece = pieces[i];
        if (!piece.overlaps(hole)) continue;
        // Strips above and below at full width, then left and right between them, so the parts do
        // not overlap. A piece 0,0 to 10,10 with a hole 2,3 to 6,7 leaves 0,0 to 10,3; 0,7 to
        // 10,10; 0,3 to 2,7; and 6,3 to 10,7.
        const Bounds rest[] = {
            {piece.xMin, piece.yMin, piece.xMax, hole.yMin},
            {piece.xMin, hole.yMax, piece.xMax, piece.yMax},
            {piece.xMin, std::max(piece.yMin, hole.yMin), hole.xMin, std::min(piece.yMax, hole.yMax)},
            {hole.xMax, std::max(piece.yMin, hole.yMin), piece.xMax, std::min(piece.yMax, hole.yMax)}};
        const auto left = std::ranges::count_if(rest, [](const Bounds& part) { return !part.isEmpty(); });
        // Without room the piece stays whole, and so do those after it. That damages more than
        // needed, never less.
        if (count - 1 + static_cast<std::size_t>(left) > pieces.size()) return count;
        // The last piece fills the gap, and `i` steps back so that it is looked at too. At 0 the
        // index wraps round, and the loop's increment brings it back to 0.
        pieces[i--] = pieces[--count];
        for (const Bounds& part : rest) {
            if (!part.isEmpty()) pieces[count++] = part;
        }
    }
    return count;
}

}  // namespace

void Damage::compare(const DrawList& list, std::uint64_t glyphGeneration, Size pixels) {
    // The frame last compared becomes the one at `1 - current_`, and the older one is overwritten,
    // reusing its memory.
    current_ = 1 - current_;
    keep(frames_[current_], list, glyphGeneration, pixels);
    areas_.clear();
    // The order matters: quads are matched only against a frame that still counts and has the same
    // size. On the first call `isForgotten_` is true, so everything is damaged.
    if (isForgotten_ || frames_[1 - current_].pixels != pixels || !matchQuads()) setWhole();
    joinDownToMostAreas();
    isForgotten_ = false;
}

void Damage::keep(Frame& frame, const DrawList& list, std::uint64_t glyphGeneration, Size pixels) {
    frame.pixels = pixels;
    frame.clipKeys.resize(list.clips.size());
    frame.clipHashes.resize(list.clips.size());
    for (std::size_t i = 0; i < list.clips.size(); ++i) {
        ClipKey& key = frame.clipKeys[i];
        key.scissor = list.clips[i].scissor;
        key.maskCount = list.clips[i].maskCount;
        Hasher hash;
        hash.add(key.scissor);
        hash.add(std::uint64_t(key.maskCount));
        auto mask = key.masks.begin();
        // Follows `outerMask` from the innermost mask outwards until a clip without masks. Entries
        // of `key.masks` past `maskCount` keep what an earlier frame left there, so they must not
        // be read.
        for (const Clip* clip = &list.clips[i]; clip->maskCount > 0; clip = &list.clips[clip->outerMask]) {
            *mask = {clip->maskTexture ? clip->maskTexture->id() : 0, clip->toMask};
            hash.add(mask->texture);
            for (const double value :
                 {mask->toMask.a, mask->toMask.b, mask->toMask.c, mask->toMask.d, mask->toMask.tx, mask->toMask.ty}) {
                hash.add(value);
            }
            ++mask;
        }
        frame.clipHashes[i] = hash.value();
    }

    keepLargestCovers(frame, list);
    const std::size_t count = list.quads.size();
    frame.quads.assign(list.quads.begin(), list.quads.end());
    frame.materials.resize(count);
    frame.extents.resize(count);
    frame.materialKeys.resize(list.runs.size());
    frame.materialHashes.resize(list.runs.size());
    for (std::size_t run = 0; run < list.runs.size(); ++run) {
        const Material& material = list.runs[run].material;
        // Glyph quads carry the atlas's generation in place of a texture id. Once it changes, none
        // of them match, even with equal corners and texture coordinates.
        MaterialKey& key = frame.materialKeys[run];
        // The glyph pages are the only texture whose texels are given to others.
        key = {.source = material.source,
               .texture = material.source == Material::Source::kGlyphs ? glyphGeneration
                          : material.texture                           ? material.texture->id()
                                                                       : 0,
               .layer = material.layer,
               .clip = material.clip,
               .blendMode = material.blendMode,
               .brightness = material.brightness,
               .tile = material.tile};
        // Starts from the hash of the clip's contents. The clip's index is left out, as the same
        // clip may have another index in the next frame.
        Hasher hash(frame.clipHashes[material.clip]);
        hash.add(std::uint64_t(key.source) << 32 | std::uint64_t(key.blendMode));
        hash.add(key.texture);
        hash.add(std::uint64_t(key.layer));
        hash.addBytes(std::array<float, 5>{key.brightness, key.tile[0], key.tile[1], key.tile[2], key.tile[3]});
        frame.materialHashes[run] = hash.value();
        const Bounds& scissor = list.clips[material.clip].scissor;
        const std::size_t first = list.runs[run].firstQuad;
        // The resized vectors may hold values of an earlier frame, so each quad must belong to a
        // run for its entries to be right.
        for (std::size_t quad = first; quad < first + list.runs[run].quadCount; ++quad) {
            frame.materials[quad] = static_cast<std::uint32_t>(run);
            frame.extents[quad] = extentOf(list.quads[quad], scissor, pixels);
        }
    }
}

void Damage::keepLargestCovers(Frame& frame, const DrawList& list) {
    frame.coverCount = 0;
    for (const DrawList::Cover& cover : list.covers) {
        // An insertion sort that keeps the largest: with 50 and 30 kept, 40 goes between them.
        // Equal areas stay in drawing order.
        auto place = frame.covers.begin() + static_cast<std::ptrdiff_t>(frame.coverCount);
        while (place != frame.covers.begin() && areaOf(std::prev(place)->pixels) < areaOf(cover.pixels)) --place;
        // The array is full and this cover is no larger than the smallest kept.
        if (place == frame.covers.end()) continue;
        // Shifts the rest back by one, which drops the smallest once the array is full.
        std::move_backward(place, frame.covers.end() - 1, frame.covers.end());
        *place = cover;
        frame.coverCount = std::min(frame.coverCount + 1, kMostCovers);
    }
}

// `old` indexes the previous frame and `now` the current one. The cheapest tests that tell most
// quads apart come first.
bool Damage::isSame(std::size_t old, std::size_t now) const {
    const Frame& before = frames_[1 - current_];
    const Frame& after = frames_[current_];
    // Quads mostly differ in their first corner. Their bits are compared: a corner at -0 where it was at 0 is drawn
    // again.
    if (std::memcmp(  // NOLINT(bugprone-suspicious-memory-comparison)
            &before.quads[old], &after.quads[now], sizeof(Quad)) != 0)
        return false;
    const std::uint32_t oldRun = before.materials[old];
    const std::uint32_t newRun = after.materials[now];
    if (before.materialHashes[oldRun] != after.materialHashes[newRun]) return false;
    const MaterialKey& a = before.materialKeys[oldRun];
    const MaterialKey& b = after.materialKeys[newRun];
    // Clips are compared by content, because their indices belong to different lists.
    return a.source == b.source && a.texture == b.texture && a.layer == b.layer && a.blendMode == b.blendMode &&
           a.brightness == b.brightness && a.tile == b.tile && isSameClip(a.clip, b.clip);
}

bool Damage::isSameClip(int old, int now) const {
    const ClipKey& a = frames_[1 - current_].clipKeys[old];
    const ClipKey& b = frames_[current_].clipKeys[now];
    if (a.scissor != b.scissor || a.maskCount != b.maskCount) return false;
    for (int i = 0; i < a.maskCount; ++i) {
        if (a.masks[i].texture != b.masks[i].texture || !isSameTransform(a.masks[i].toMask, b.masks[i].toMask)) {
            return false;
        }
    }
    return true;
}

/// The shortest edit script between the two frames' quads (Myers), of which only the edits are wanted.
bool Damage::matchQuads() {
    const Frame& before = frames_[1 - current_];
    const Frame& after = frames_[current_];
    // Most frames change little, so the common ends are taken off first.
    std::size_t start = 0;
    while (start < before.quads.size() && start < after.quads.size() && isSame(start, start)) ++start;
    std::size_t end = 0;
    // Measured from `start`, so that no quad is counted in both common ends. With two equal quads
    // before and three now, `start` is 2, `end` 0, and one new quad remains.
    while (end < before.quads.size() - start && end < after.quads.size() - start &&
           isSame(before.quads.size() - 1 - end, after.quads.size() - 1 - end)) {
        ++end;
    }
    const int oldCount = static_cast<int>(before.quads.size() - start - end);
    const int newCount = static_cast<int>(after.quads.size() - start - end);
    // Each edit changes the count by one, so at least this many are needed.
    if (std::abs(oldCount - newCount) > kMostEdits) return false;

    // Diagonal k holds the points where x - y = k, x counting old quads and y new ones.
    constexpr int kMiddle = kMostEdits + 1;
    // Diagonals -257 to 257 are reached, one past the edits on either side. The zeros matter: the
    // first step reads diagonal 1 and must start at x = 0.
    furthest_.assign(2 * kMostEdits + 3, 0);
    // After e edits, 2e + 1 diagonals are stored from offset e * e, which adds up to 257 * 257
    // entries.
    trace_.resize(static_cast<std::size_t>(kMostEdits + 1) * (kMostEdits + 1));
    // Down takes in a new quad, right drops an old one; the move from the neighbour further along
    // wins. The tests on `edits` come first, as at the outermost diagonals only one neighbour
    // belongs to the round before.
    const auto isDown = [](const int* reach, int k, int edits) {
        return k == -edits || (k != edits && reach[k - 1] < reach[k + 1]);
    };
    int* reach = &furthest_[kMiddle];
    // With A B C before and A C now, the ends leave only B. No edits reach x = 0; with one,
    // diagonal 1 moves right to x = 1, y = 0, the end, and the way back reports old quad `start +
    // 0`, which is B.
    for (int edits = 0; edits <= kMostEdits; ++edits) {
        for (int k = -edits; k <= edits; k += 2) {
            int x = isDown(reach, k, edits) ? reach[k + 1] : reach[k - 1] + 1;
            int y = x - k;
            while (x < oldCount && y < newCount && isSame(start + x, start + y)) ++x, ++y;
            // Can be overwritten in place: a round touches every second diagonal, and the
            // neighbours it reads are from the round before.
            reach[k] = x;
            if (x < oldCount || y < newCount) continue;

            // Back from the end, one edit at a time; between them the quads match.
            for (int step = edits; step > 0; --step) {
                // Points at diagonal 0 of the round before, so that negative diagonals index
                // backwards. `isDown` then repeats the choice made on the way forward.
                const int* earlier = &trace_[static_cast<std::size_t>(step - 1) * (step - 1) + (step - 1)];
                const int diagonal = x - y;
                const bool down = isDown(earlier, diagonal, step);
                const int previous = down ? diagonal + 1 : diagonal - 1;
                x = earlier[previous];
                y = x - previous;
                down ? addEdit(after, start + y) : addEdit(before, start + x);
            }
            return true;
        }
        std::copy(reach - edits, reach + edits + 1, &trace_[static_cast<std::size_t>(edits) * edits]);
    }
    return false;
}

void Damage::addEdit(const Frame& frame, std::size_t quad) {
    pieces_.resize(4 * kMostCovers);
    pieces_[0] = frame.extents[quad];
    std::size_t count = pieces_[0].isEmpty() ? 0 : 1;
    for (std::size_t i = 0; i < frame.coverCount && count > 0; ++i) {
        // Only covers drawn after the quad hide it. Quad and covers come from the same frame, so
        // an old quad is cut by old covers.
        if (frame.covers[i].quad > quad) count = subtract(pieces_, count, frame.covers[i].pixels);
    }
    for (std::size_t i = 0; i < count; ++i) add(pieces_[i]);
}

void Damage::add(Bounds area) {
    if (area.isEmpty()) return;
    // Most pieces of a busy frame fall within one already there.
    if (std::ranges::any_of(areas_, [&area](const Bounds& other) { return other.encloses(area); })) return;
    // A join makes the area larger, so it may now fit with others and is tried again. It ends
    // because each round takes one from `areas_`.
    for (;;) {
        // Joined with one that it makes a rectangle with, or holds or is held by; once there are many, with the one
        // that the rectangle around both adds least to.
        auto joined = std::ranges::find_if(areas_, [&area](const Bounds& other) { return wasteOf(area, other) <= 0; });
        if (joined == areas_.end()) {
            if (areas_.size() < kMostPieces) return areas_.push_back(area);
            joined =
                std::ranges::min_element(areas_, {}, [&area](const Bounds& other) { return wasteOf(area, other); });
        }
        area = area.united(*joined);
        areas_.erase(joined);
    }
}

void Damage::joinDownToMostAreas() {
    // What joining each two would waste, kept up to date as they are joined.
    const std::size_t count = areas_.size();
    if (count <= kMostAreas) return;
    // The table is symmetric and its diagonal is left unset, as only pairs with i < j are
    // compared.
    wastes_.resize(count * count);
    const auto waste = [this, count](std::size_t i, std::size_t j) -> double& { return wastes_[i * count + j]; };
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) waste(i, j) = waste(j, i) = wasteOf(areas_[i], areas_[j]);
    }
    for (std::size_t left = count; left > kMostAreas; --left) {
        std::size_t first = 0, second = 1;
        for (std::size_t i = 0; i < left; ++i) {
            for (std::size_t j = i + 1; j < left; ++j) {
                if (waste(i, j) < waste(first, second)) first = i, second = j;
            }
        }
        // The second's place goes to the last.
        areas_[first] = areas_[first].united(areas_[second]);
        const std::size_t last = left - 1;
        areas_[second] = areas_[last];
        // Moves the last one's row and column to its new place. `first` is below `second`, so it
        // is never the one moved.
        for (std::size_t i = 0; i < last; ++i) waste(second, i) = waste(i, second) = waste(last, i);
        // The grown rectangle's wastes are worked out only after the move, so that they are
        // measured against the areas now in each place.
        for (std::size_t i = 0; i < last; ++i) {
            if (i != first) waste(first, i) = waste(i, first) = wasteOf(areas_[first], areas_[i]);
        }
    }
    areas_.resize(kMostAreas);
}

// Takes the size from the current frame, which `keep` must have filled.
void Damage::setWhole() {
    areas_.clear();
    const Size pixels = frames_[current_].pixels;
    areas_.push_back({0, 0, pixels.width, pixels.height});
}

}  // namespace engine
