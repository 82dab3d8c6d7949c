/*
 * Turns picture files into tightly packed RGBA bytes with premultiplied alpha, and makes half-size
 * copies of them. SDL works on surfaces that are freed on leaving scope, while the results live in
 * the bitmap's own vector. The size of a PNG can also be had from its first bytes, without
 * decoding.
 */
#include "engine/display/Bitmap.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

Bitmap blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * Bitmap::kChannels)};
}

// The surface borrows the bitmap's bytes and does not free them, so the bitmap must outlive it.
Surface viewOf(const Bitmap& bitmap) {
    return own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.bytes.data()), bitmap.width,
                                                  bitmap.height, 32, bitmap.width * Bitmap::kChannels,
                                                  SDL_PIXELFORMAT_RGBA32));
}

// Bytes 00 00 04 70 give 4 * 256 + 112 = 1136.
double bigEndian(std::string_view bytes) {
    double value = 0;
    for (const char byte : bytes) value = value * 256 + static_cast<unsigned char>(byte);
    return value;
}

}  // namespace

Bitmap Bitmap::decode(const std::string& path) {
    Surface surface = own(IMG_Load(path.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Null here means that either the loading or the conversion failed.
    if (!surface) throw Error("ERROR : Textures - cannot read the picture " + path + ": " + SDL_GetError());

    // SDL premultiplies only ARGB words. RGBA bytes have their alpha in the same place, and the rest is treated alike.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    Bitmap bitmap = blank(surface->w, surface->h);
    // The source pitch may include padding; the destination rows have none.
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.bytes.data(), bitmap.width * kChannels);
    return bitmap;
}

std::optional<Size> Bitmap::sizeOfPng(const std::string& path) {
    // A signature of 8 bytes, then 4 of length, 4 of type and 13 of header data, the last being
    // the interlace method. A shorter file fails the read.
    std::array<char, 29> bytes{};
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size())) return std::nullopt;
    const std::string_view header(bytes.data(), bytes.size());
    if (!header.starts_with("\x89PNG\r\n\x1a\n") || header.substr(12, 4) != "IHDR") return std::nullopt;
    // The rows of an interlaced file do not come in order, so it is left to `decode`.
    if (header.back() != 0) return std::nullopt;
    const Size size{bigEndian(header.substr(16, 4)), bigEndian(header.substr(20, 4))};
    if (size.width == 0 || size.height == 0) return std::nullopt;
    return size;
}

Bitmap Bitmap::halved() const {
    Bitmap half = blank(std::max(1, width / 2), std::max(1, height / 2));
    // Drops an odd last row or column: a width of 5 reads 4 and gives 2. A side of 1 stays 1.
    const SDL_Rect source{0, 0, std::min(width, 2 * half.width), std::min(height, 2 * half.height)};
    SDL_SoftStretchLinear(viewOf(*this).get(), &source, viewOf(half).get(), nullptr);
    return half;
}

}  // namespace engine
