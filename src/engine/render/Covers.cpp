#include "engine/render/Covers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <span>

namespace engine {
namespace {

/// How many pieces a quad may be cut into while it is sought under covers; past that it is drawn.
constexpr int kMostCuts = 64;
/// A strip that only a cover narrower or lower than this ends is seldom worth finding.
constexpr double kFewPixels = 16;
/// A run over fewer pixels than this is not worth narrowing.
constexpr double kLeastPixels = 64 * 64;

/// The whole pixels whose centres the quad can reach, within the scissor.
Bounds touchedBy(const Quad& quad, const Bounds& scissor) {
    return DrawList::pixelsReachedBy(quad.extent()).intersected(scissor);
}

/// The covers are searched from the last, since the largest, a popup's or a fade's, tend to come last.
bool holds(std::span<const DrawList::Cover> covers, Vec2 pixel) {
    return std::ranges::any_of(std::views::reverse(covers), [&](const DrawList::Cover& cover) {
        return pixel.x >= cover.pixels.xMin && pixel.x < cover.pixels.xMax && pixel.y >= cover.pixels.yMin &&
               pixel.y < cover.pixels.yMax;
    });
}

/// Whether the covers, together, hold every pixel of the box. What the one that holds most of it leaves is sought
/// under the others.
bool isUnder(const Bounds& box, std::span<const DrawList::Cover> covers, int& cuts) {
    const Bounds* largest = nullptr;
    double largestArea = 0;
    for (const DrawList::Cover& each : std::views::reverse(covers)) {
        const Bounds& cover = each.pixels;
        if (!cover.overlaps(box)) continue;
        if (cover.encloses(box)) return true;
        const Bounds common = cover.intersected(box);
        const double area = common.width() * common.height();
        if (area > largestArea) largest = &cover, largestArea = area;
    }
    if (!largest) return false;
    cuts += 4;
    if (cuts > kMostCuts) return false;
    const Bounds& cover = *largest;
    const double top = std::max(box.yMin, cover.yMin), bottom = std::min(box.yMax, cover.yMax);
    const Bounds outside[] = {{box.xMin, box.yMin, box.xMax, top},
                              {box.xMin, bottom, box.xMax, box.yMax},
                              {box.xMin, top, cover.xMin, bottom},
                              {cover.xMax, top, box.xMax, bottom}};
    return std::ranges::all_of(outside,
                               [&](const Bounds& part) { return part.isEmpty() || isUnder(part, covers, cuts); });
}

/// Most boxes that are not wholly under covers have a corner that is not.
bool isUnderAll(const Bounds& box, const Bounds& reach, std::span<const DrawList::Cover> covers) {
    if (!reach.encloses(box)) return false;
    for (const Vec2 corner : {Vec2{box.xMin, box.yMin}, Vec2{box.xMax - 1, box.yMin}, Vec2{box.xMin, box.yMax - 1},
                              Vec2{box.xMax - 1, box.yMax - 1}}) {
        if (!holds(covers, corner)) return false;
    }
    int cuts = 0;
    return isUnder(box, covers, cuts);
}

/// Marks a quad that is left out.
void hide(Quad& quad) {
    quad.corners[0].x = std::numeric_limits<float>::quiet_NaN();
}

bool isHidden(const Quad& quad) {
    return std::isnan(quad.corners[0].x);
}

/// Moves the quads that remain together, and their runs and covers with them.
void leaveOut(DrawList& list) {
    std::size_t kept = 0, runsKept = 0;
    auto cover = list.covers.begin(), coverKept = cover;
    for (const DrawList::Run& run : list.runs) {
        const std::size_t first = kept;
        for (std::size_t quad = run.firstQuad; quad < run.firstQuad + run.quadCount; ++quad) {
            const bool isKept = !isHidden(list.quads[quad]);
            for (; cover != list.covers.end() && cover->quad == quad; ++cover) {
                if (isKept) *coverKept++ = {cover->pixels, kept, cover->isWhole};
            }
            if (isKept) list.quads[kept++] = list.quads[quad];
        }
        const std::size_t count = kept - first;
        if (count == 0) continue;
        DrawList::Run* last = runsKept > 0 ? &list.runs[runsKept - 1] : nullptr;
        if (last && last->material == run.material && last->quadCount + count <= DrawList::kMaxQuadsInRun) {
            last->quadCount += count;
        } else {
            list.runs[runsKept++] = {run.material, first, count};
        }
    }
    list.quads.resize(kept);
    list.runs.resize(runsKept);
    list.covers.erase(coverKept, list.covers.end());
}

/// Of the edges of the covers, those that may bound what a run leaves uncovered.
class Edges {
public:
    void add(double edge) {
        if (count_ < values_.size()) values_[count_++] = edge;
    }
    bool isFull() const { return count_ == values_.size(); }
    void sort() { std::sort(values_.begin(), values_.begin() + count_); }
    /// The last, in sorted order, for which `holds` does; `holds` must hold for all before one that it holds for.
    template <class Holds>
    std::optional<double> lastWhere(Holds holds) const {
        std::size_t low = 0, high = count_;
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            holds(values_[middle]) ? low = middle + 1 : high = middle;
        }
        return low > 0 ? std::optional(values_[low - 1]) : std::nullopt;
    }
    template <class Holds>
    std::optional<double> firstWhere(Holds holds) const {
        std::size_t low = 0, high = count_;
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            holds(values_[middle]) ? high = middle : low = middle + 1;
        }
        return low < count_ ? std::optional(values_[low]) : std::nullopt;
    }

private:
    std::array<double, 256> values_{};
    std::size_t count_ = 0;
};

/// The box without the strips along its edges that the covers hold.
Bounds uncoveredPart(Bounds box, std::span<const DrawList::Cover> covers) {
    const Bounds whole = box;
    // Within the box; an edge beyond it gives all of it.
    const auto isCovered = [&](Bounds part) {
        part = part.intersected(box);
        return part.isEmpty() || isUnderAll(part, whole, covers);
    };
    // No strip along an edge is covered where a corner of that edge is not.
    const auto holdsBoth = [&](Vec2 first, Vec2 second) { return holds(covers, first) && holds(covers, second); };
    const double right = box.xMax - 1, bottom = box.yMax - 1;
    const bool isTopHeld = holdsBoth({box.xMin, box.yMin}, {right, box.yMin});
    const bool isBottomHeld = holdsBoth({box.xMin, bottom}, {right, bottom});
    const bool isLeftHeld = holdsBoth({box.xMin, box.yMin}, {box.xMin, bottom});
    const bool isRightHeld = holdsBoth({right, box.yMin}, {right, bottom});
    if (!isTopHeld && !isBottomHeld && !isLeftHeld && !isRightHeld) return box;
    Edges tops, bottoms, lefts, rights;
    for (const DrawList::Cover& cover : covers) {
        if (!cover.pixels.overlaps(box) || cover.pixels.width() < kFewPixels || cover.pixels.height() < kFewPixels) {
            continue;
        }
        tops.add(cover.pixels.yMax), bottoms.add(cover.pixels.yMin);
        lefts.add(cover.pixels.xMax), rights.add(cover.pixels.xMin);
    }
    if (tops.isFull()) return box;
    for (Edges* edges : {&tops, &bottoms, &lefts, &rights}) edges->sort();
    // Each strip that is covered lies within one that reaches further and is covered too.
    if (isTopHeld) {
        const auto top = tops.lastWhere([&](double y) { return isCovered({box.xMin, box.yMin, box.xMax, y}); });
        box.yMin = std::clamp(top.value_or(box.yMin), box.yMin, box.yMax);
    }
    if (isBottomHeld) {
        const auto edge = bottoms.firstWhere([&](double y) { return isCovered({box.xMin, y, box.xMax, box.yMax}); });
        box.yMax = std::clamp(edge.value_or(box.yMax), box.yMin, box.yMax);
    }
    if (isLeftHeld) {
        const auto left = lefts.lastWhere([&](double x) { return isCovered({box.xMin, box.yMin, x, box.yMax}); });
        box.xMin = std::clamp(left.value_or(box.xMin), box.xMin, box.xMax);
    }
    if (isRightHeld) {
        const auto edge = rights.firstWhere([&](double x) { return isCovered({x, box.yMin, box.xMax, box.yMax}); });
        box.xMax = std::clamp(edge.value_or(box.xMax), box.xMin, box.xMax);
    }
    return box.isEmpty() ? whole : box;
}

/// Narrows the scissor of each large run to what later covers leave of it.
void clipToUncovered(DrawList& list, Hidden& hidden) {
    for (DrawList::Run& run : list.runs) {
        const std::size_t last = run.firstQuad + run.quadCount - 1;
        const auto later = std::ranges::upper_bound(list.covers, last, {}, &DrawList::Cover::quad);
        if (later == list.covers.end()) continue;
        const Clip& clip = list.clips[run.material.clip];
        Bounds reach = touchedBy(list.quads[run.firstQuad], clip.scissor);
        for (std::size_t quad = run.firstQuad + 1; quad <= last; ++quad) {
            reach = reach.united(touchedBy(list.quads[quad], clip.scissor));
        }
        if (reach.isEmpty() || reach.width() * reach.height() < kLeastPixels) continue;
        const Bounds uncovered = uncoveredPart(reach, {later, list.covers.end()});
        if (uncovered == reach) continue;
        hidden.pixels += reach.width() * reach.height() - uncovered.width() * uncovered.height();
        Clip narrowed = clip;
        narrowed.scissor = uncovered;
        run.material.clip = static_cast<int>(list.clips.size());
        list.clips.push_back(narrowed);
    }
}

}  // namespace

Hidden hideCovered(DrawList& list) {
    Hidden hidden;
    if (list.covers.empty()) return hidden;
    // Walking back from the last quad, the covers drawn later are those from `later` on, and lie within `reach`.
    auto later = list.covers.end();
    Bounds reach{0, 0, 0, 0};
    for (auto run = list.runs.rbegin(); run != list.runs.rend(); ++run) {
        const Bounds& scissor = list.clips[run->material.clip].scissor;
        for (std::size_t quad = run->firstQuad + run->quadCount; quad-- > run->firstQuad;) {
            for (; later != list.covers.begin() && std::prev(later)->quad > quad; --later) {
                reach = later == list.covers.end() ? std::prev(later)->pixels : reach.united(std::prev(later)->pixels);
            }
            if (later == list.covers.end()) continue;
            const Bounds touched = touchedBy(list.quads[quad], scissor);
            if (!touched.isEmpty() && !isUnderAll(touched, reach, {later, list.covers.end()})) {
                continue;
            }
            hide(list.quads[quad]);
            ++hidden.quads;
            if (!touched.isEmpty()) hidden.pixels += touched.width() * touched.height();
        }
    }
    if (hidden.quads > 0) leaveOut(list);
    clipToUncovered(list, hidden);
    return hidden;
}

}  // namespace engine
