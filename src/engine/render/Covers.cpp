#include "engine/render/Covers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace engine {
namespace {

/// The rasteriser snaps corners to a fraction of a pixel, which may bring a pixel's centre onto an edge.
constexpr double kSnap = 1.0 / 64;
/// How many pieces a quad may be cut into while it is sought under covers; past that it is drawn.
constexpr int kMostCuts = 64;

/// The whole pixels whose centres the quad can reach, within the scissor.
Bounds touchedBy(const Quad& quad, const Bounds& scissor) {
    const auto& [a, b, c, d] = quad.corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    const auto first = [](double edge) { return std::ceil(edge - 0.5 - kSnap); };
    const auto end = [](double edge) { return std::floor(edge - 0.5 + kSnap) + 1; };
    return {std::max(first(left), scissor.xMin), std::max(first(top), scissor.yMin), std::min(end(right), scissor.xMax),
            std::min(end(bottom), scissor.yMax)};
}

bool isEmpty(const Bounds& box) {
    return !(box.xMin < box.xMax && box.yMin < box.yMax);
}

bool encloses(const Bounds& outer, const Bounds& inner) {
    return outer.xMin <= inner.xMin && outer.yMin <= inner.yMin && outer.xMax >= inner.xMax && outer.yMax >= inner.yMax;
}

/// Whether the covers, together, hold every pixel of the box. What one cover leaves of it is sought under the others.
bool isUnder(const Bounds& box, std::span<const DrawList::Cover> covers, int& cuts) {
    for (std::size_t i = 0; i < covers.size(); ++i) {
        const Bounds& cover = covers[i].pixels;
        if (!cover.overlaps(box)) continue;
        if (encloses(cover, box)) return true;
        if ((cuts += 4) > kMostCuts) return false;
        const double top = std::max(box.yMin, cover.yMin), bottom = std::min(box.yMax, cover.yMax);
        const Bounds outside[] = {{box.xMin, box.yMin, box.xMax, top},
                                  {box.xMin, bottom, box.xMax, box.yMax},
                                  {box.xMin, top, cover.xMin, bottom},
                                  {cover.xMax, top, box.xMax, bottom}};
        const auto rest = covers.subspan(i + 1);
        return std::ranges::all_of(outside,
                                   [&](const Bounds& part) { return isEmpty(part) || isUnder(part, rest, cuts); });
    }
    return false;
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
                if (isKept) *coverKept++ = {cover->pixels, kept};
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
            int cuts = 0;
            if (!isEmpty(touched) &&
                (!encloses(reach, touched) || !isUnder(touched, {later, list.covers.end()}, cuts))) {
                continue;
            }
            hide(list.quads[quad]);
            ++hidden.quads;
            if (!isEmpty(touched)) hidden.pixels += touched.width() * touched.height();
        }
    }
    if (hidden.quads > 0) leaveOut(list);
    return hidden;
}

}  // namespace engine
