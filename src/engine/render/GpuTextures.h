/// The pictures and glyph pages that a GL context holds. A picture is uploaded when it is first drawn and let go when
/// its last user is.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include <GLES2/gl2.h>

namespace engine {

class GlyphAtlas;
class Log;
class Texture;
struct Bitmap;

/// Each `bind` is to the active texture unit.
class GpuTextures {
public:
    GpuTextures();

    /// A damaged file is reported once and stays transparent.
    void bind(const Texture& texture, int level, Log& log);
    void bindGlyphPage(int page) const { glyphPages_[page].bind(); }
    void bindWhite() const { white_.bind(); }

    void update(GlyphAtlas& atlas);
    void releaseUnused();
    std::size_t bytes() const;

private:
    class Object {
    public:
        Object(GLenum format, int width, int height, const void* pixels);
        explicit Object(const Bitmap& bitmap);
        Object(Object&& other) noexcept;
        ~Object() { glDeleteTextures(1, &name_); }

        void bind() const { glBindTexture(GL_TEXTURE_2D, name_); }
        std::size_t bytes() const { return bytes_; }

    private:
        GLuint name_ = 0;
        std::size_t bytes_ = 0;
    };
    struct Picture {
        /// Also keeps another texture from taking the address that is this one's key.
        std::weak_ptr<const Texture> source;
        std::vector<Object> levels;
    };

    Picture upload(const Texture& texture, Log& log) const;

    std::unordered_map<const Texture*, Picture> pictures_;
    std::vector<Object> glyphPages_;
    Object white_;
    GLint largestSide_ = 0;
};

}  // namespace engine
