/// Leaves out of a frame what would be wholly painted over: a quad every pixel of which later quads paint opaque,
/// within their own clips, is not drawn, and a run's scissor leaves out the strips along its edges that are painted
/// over so. The picture stays exactly the same: what remains is drawn as it was.
#pragma once

#include <cstddef>

#include "engine/render/DrawList.h"

namespace engine {

struct Hidden {
    std::size_t quads = 0;
    /// That the hidden quads, and the runs where their scissors were narrowed, would have touched.
    double pixels = 0;
};

/// Keeps the runs and covers true for the quads that remain, and joins runs that come to meet.
Hidden hideCovered(DrawList& list);

}  // namespace engine
