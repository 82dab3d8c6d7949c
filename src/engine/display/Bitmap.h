/// Decoded pixels: RGBA with premultiplied alpha, top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct Bitmap {
    static constexpr int kChannels = 4;

    /// Throws, naming the file, when it is no picture.
    static Bitmap decode(const std::string& path);
    /// From the file's header alone; nothing when it is no PNG.
    static std::optional<Size> sizeOfPng(const std::string& path);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    /// Each pixel is the mean of four. An odd last row or column is dropped, and a side of one pixel stays.
    Bitmap halved() const;
};

}  // namespace engine
