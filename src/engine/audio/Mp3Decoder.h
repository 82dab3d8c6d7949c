/// Reads an MP3 file as 16-bit samples. The encoder's padding is left out, so the end joins the start without a gap.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace engine {

class Mp3Decoder {
public:
    /// Throws when the file is missing or holds no sound.
    explicit Mp3Decoder(const std::string& path);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Samples per channel.
    std::size_t frames() const { return frames_; }

    /// Fills `samples`, channels interleaved, and gives their number: fewer than asked for at the end of the file.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> handle_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::size_t frames_ = 0;
};

}  // namespace engine
