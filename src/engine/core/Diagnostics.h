/// What a debugging aid can switch and read.
#pragma once

#include <cstddef>

namespace engine {

/// Hybrid is the normal picture with the outlines of the physics bodies on top.
enum class DrawMode { kNormal, kWireframe, kHybrid };

struct Diagnostics {
    DrawMode drawMode = DrawMode::kNormal;
    /// As of the last frame drawn.
    std::size_t textureBytes = 0;
};

/// What the process has allocated; 0 where the C library cannot tell.
std::size_t heapBytesInUse();

}  // namespace engine
