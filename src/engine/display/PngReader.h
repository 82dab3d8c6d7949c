/// Decodes a PNG a band of rows at a time, so that a large picture is never in memory twice and its decoding can be
/// spread over several frames. It is for the files that `Bitmap::sizeOfPng` knows.
#pragma once

#include <cstdio>
#include <string>

#include "engine/display/Bitmap.h"

struct png_struct_def;
struct png_info_def;

namespace engine {

class PngReader {
public:
    /// Throws, naming the file, when it is damaged; so does `nextBand`.
    explicit PngReader(std::string path);

    int width() const { return band_.width; }
    int height() const { return height_; }
    int rowsRead() const { return rowsRead_; }
    bool isAtEnd() const { return rowsRead_ == height_; }
    /// Good until the next call.
    const Bitmap& nextBand();

private:
    struct Decoder {
        explicit Decoder(std::string filePath);
        Decoder(const Decoder&) = delete;
        Decoder& operator=(const Decoder&) = delete;
        ~Decoder();

        std::string path;
        std::FILE* file;
        png_struct_def* png;
        png_info_def* info;
    };

    Decoder decoder_;
    Bitmap band_;
    int height_ = 0;
    int rowsRead_ = 0;
};

}  // namespace engine
