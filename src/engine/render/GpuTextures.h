/// The pictures and glyph pages that a GL context holds. A picture, and each of its halved copies, is uploaded when it
/// is first drawn, and let go when its last user is.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/display/PngReader.h"
#include "engine/display/Texture.h"

namespace engine {

class GlyphAtlas;
class Log;

/// Each `bind` is to the active texture unit.
class GpuTextures {
public:
    GpuTextures();

    /// A damaged file is reported once and stays transparent.
    void bind(const Texture& texture, int level, Log& log);
    void bindGlyphPage(int page) const { glyphPages_[page].bind(); }
    void bindWhite() const { white_.bind(); }

    /// After a frame: uploads one more band of these pictures, unless the frame had pictures of its own to upload.
    void preload(std::span<const Texture* const> textures, Log& log);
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
        void write(int top, const Bitmap& band) const;
        Bitmap read() const;
        std::size_t bytes() const;

    private:
        GLuint name_ = 0;
        GLenum format_;
        int width_;
        int height_;
    };
    struct Picture {
        /// Also keeps another texture from taking the address that is this one's key.
        std::weak_ptr<const Texture> source;
        /// As many as have been drawn from.
        std::vector<Object> levels;
        /// While the first level is incomplete.
        std::unique_ptr<PngReader> reader;
        /// Learnt from the rows read so far.
        std::unique_ptr<Opacity> opacity;

        bool isUploaded() const { return !levels.empty() && !reader; }
    };

    Picture& pictureOf(const Texture& texture);
    void uploadMore(Picture& picture, const Texture& texture, Log& log);
    void beginUpload(Picture& picture, const Texture& texture) const;

    std::unordered_map<const Texture*, Picture> pictures_;
    std::vector<Object> glyphPages_;
    Object white_;
    GLint largestSide_ = 0;
    bool hasFrameUploaded_ = false;
};

}  // namespace engine
