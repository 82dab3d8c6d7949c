/// What a debugging aid can switch and read.
#pragma once

#include <cstddef>
#include <string>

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

/// `message`, then the calls that led here, one a line and the innermost first. Their addresses are for addr2line.
std::string withCallTrace(std::string message);

}  // namespace engine
