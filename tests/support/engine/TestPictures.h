/// Small pictures made on the spot, and a matcher for the colours of drawn ones.
#pragma once

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "support/engine/Rig.h"

namespace engine {

// GoogleTest finds this through the namespace of its argument, so it has to stand in engine beside
// Color. LooksLike uses it for its description too.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

}  // namespace engine

namespace support {

/// Adds a PNG to the device's resources.
inline void addPicture(FakeDevice& device, const std::string& name, int width, int height,
                       const std::function<engine::Color(int x, int y)>& colorAt) {
    Picture picture{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto [r, g, b, a] = colorAt(x, y);
            for (const double part : {r, g, b, a}) {
                // Parts run from 0 to 1: 0.5 becomes 127.5, which is rounded to 128. Anything
                // outside that range does not fit the byte.
                picture.pixels.push_back(static_cast<unsigned char>(std::lround(part * 255)));
            }
        }
    }
    const engine::Files files(device.paths);
    // save() writes to a path, so the PNG goes through a temporary file, which the next picture
    // overwrites.
    picture.save(files.resolve("picture.png", engine::Directory::kTemporary));
    device.addResource(name, *files.read("picture.png", engine::Directory::kTemporary));
}

MATCHER_P(LooksLike, color, "looks like " + testing::PrintToString(color)) {
    // Allows for rounding to bytes: a part may be off by 3/255, about 0.012, but not by 4/255,
    // about 0.016.
    constexpr double kTolerance = 0.015;
    return std::abs(arg.r - color.r) < kTolerance && std::abs(arg.g - color.g) < kTolerance &&
           std::abs(arg.b - color.b) < kTolerance && std::abs(arg.a - color.a) < kTolerance;
}

}  // namespace support
