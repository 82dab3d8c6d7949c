#include "engine/audio/Mp3Decoder.h"

#include <cstdio>

#include <mpg123.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

/// Without an encoder's header the length is only a guess until every frame has been counted.
bool statesItsLength(mpg123_handle* handle) {
    long encoderDelay = -1;
    mpg123_getstate(handle, MPG123_ENC_DELAY, &encoderDelay, nullptr);
    return encoderDelay >= 0;
}

}  // namespace

Mp3Decoder::Mp3Decoder(const std::string& path) : handle_(mpg123_new(nullptr, nullptr), mpg123_delete) {
    mpg123_handle* handle = handle_.get();
    require(handle != nullptr, "the MP3 decoder did not start");
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_format_none(handle);
    mpg123_format2(handle, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    require(mpg123_open(handle, path.c_str()) == MPG123_OK, "the file cannot be opened");

    long rate = 0;
    require(mpg123_getformat(handle, &rate, &channels_, nullptr) == MPG123_OK, "it is not an MP3 file");
    sampleRate_ = static_cast<int>(rate);

    if (!statesItsLength(handle)) mpg123_scan(handle);
    const off_t length = mpg123_length(handle);
    require(length > 0, "it holds no sound");
    frames_ = static_cast<std::size_t>(length);
}

std::size_t Mp3Decoder::read(std::span<std::int16_t> samples) {
    // A damaged frame ends the sound as the end of the file does, so only the count matters.
    std::size_t bytes = 0;
    mpg123_read(handle_.get(), samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(std::int16_t);
}

void Mp3Decoder::rewind() {
    mpg123_seek(handle_.get(), 0, SEEK_SET);
}

}  // namespace engine
