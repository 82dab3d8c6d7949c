/// Leaves out of a frame what would be wholly painted over: a quad every pixel of which a later quad paints opaque,
/// within its own clip, is not drawn. The picture stays exactly the same.
#pragma once

#include <cstddef>

#include "engine/render/DrawList.h"

namespace engine {

struct Hidden {
    std::size_t quads = 0;
    /// That the hidden quads would have touched.
    double pixels = 0;
};

/// Keeps the runs and covers true for the quads that remain, and joins runs that come to meet.
Hidden hideCovered(DrawList& list);

}  // namespace engine
