/*
 * Reads a PNG through libpng, some rows at a time, into one reused bitmap. The constructor reads
 * the header and sets up the conversion to four channels; each `nextBand` then decodes the
 * following rows and multiplies their colours by alpha. Rows come strictly in order, and
 * `rowsRead_` is the only record of progress.
 */
#include "engine/display/PngReader.h"

#include <algorithm>
#include <utility>

#include <SDL.h>
#include <png.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

/// A millisecond or two of work.
constexpr int kPixelsInBand = 128 * 1024;

// libpng requires that an error handler does not return; the exception takes the place of its
// usual long jump.
[[noreturn]] void throwError(png_struct* png, const char* cause) {
    const auto& path = *static_cast<const std::string*>(png_get_error_ptr(png));
    throw Error("ERROR : Textures - cannot read the picture " + path + ": " + cause);
}

void ignoreWarning(png_struct*, const char*) {}

}  // namespace

// `path` has to be the first member, as opening the file and the error handler's pointer both use
// it. That pointer is also why a decoder cannot be copied.
PngReader::Decoder::Decoder(std::string filePath)
    : path(std::move(filePath)),
      file(std::fopen(path.c_str(), "rbe")),
      png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &path, throwError, ignoreWarning)),
      info(png_create_info_struct(png)) {}

PngReader::Decoder::~Decoder() {
    png_destroy_read_struct(&png, &info, nullptr);
    if (file) std::fclose(file);
}

PngReader::PngReader(std::string path) : decoder_(std::move(path)) {
    png_struct* png = decoder_.png;
    // Covers a failed read struct as well, since libpng gives no info struct without one.
    require(decoder_.info != nullptr, "ERROR : Textures - cannot start the PNG library");
    if (!decoder_.file) throwError(png, "it cannot be opened");
    png_init_io(png, decoder_.file);
    png_read_info(png, decoder_.info);

    // Whatever the file holds comes out as four bytes to a pixel.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
    // Makes the info struct describe the converted rows rather than those in the file.
    png_read_update_info(png, decoder_.info);
    band_.width = static_cast<int>(png_get_image_width(png, decoder_.info));
    height_ = static_cast<int>(png_get_image_height(png, decoder_.info));
}

const Bitmap& PngReader::nextBand() {
    const int rowBytes = band_.width * Bitmap::kChannels;
    // At least one row, however wide the picture. One 1024 wide and 300 high comes in bands of
    // 128, 128 and 44 rows.
    band_.height = std::min(std::max(1, kPixelsInBand / band_.width), height_ - rowsRead_);
    band_.bytes.resize(static_cast<std::size_t>(band_.height) * rowBytes);
    std::uint8_t* bytes = band_.bytes.data();
    for (int row = 0; row < band_.height; ++row) png_read_row(decoder_.png, bytes + row * rowBytes, nullptr);
    rowsRead_ += band_.height;
    // Only the place of the alpha matters, as in `Bitmap::decode`.
    SDL_PremultiplyAlpha(band_.width, band_.height, SDL_PIXELFORMAT_ARGB8888, bytes, rowBytes, SDL_PIXELFORMAT_ARGB8888,
                         bytes, rowBytes);
    return band_;
}

}  // namespace engine
