/*
 * Keeps pictures and glyph pages as GL textures, in step with the objects they come from. Binding
 * a picture finds or makes its entry, finishes its upload and adds halved copies until the wanted
 * level exists. Preloading moves the same upload along one step after a frame, and a shared flag
 * makes it stand back when the frame has already uploaded something. A PNG that fits is streamed
 * band by band through a reader kept in its entry; other pictures are decoded at once. Glyph pages
 * follow the atlas, which must be updated before a frame draws from them.
 */
#include "engine/render/GpuTextures.h"

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/display/Texture.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {

// Null pixels reserve storage with undefined contents, to be filled by later writes. The filters
// are set because GL's default minifying filter expects mipmaps, without which the texture would
// sample as black.
GpuTextures::Object::Object(GLenum format, int width, int height, const void* pixels)
    : format_(format), width_(width), height_(height) {
    glGenTextures(1, &name_);
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

GpuTextures::Object::Object(const Bitmap& bitmap) : Object(GL_RGBA, bitmap.width, bitmap.height, bitmap.bytes.data()) {}

// The source is left with name 0, which glDeleteTextures ignores, so a vector can move its objects
// as it grows without deleting their textures.
GpuTextures::Object::Object(Object&& other) noexcept
    : name_(std::exchange(other.name_, 0)), format_(other.format_), width_(other.width_), height_(other.height_) {}

void GpuTextures::Object::write(int top, const Bitmap& band) const {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE, band.bytes.data());
}

/// OpenGL ES reads only from a framebuffer.
Bitmap GpuTextures::Object::read() const {
    // A halved copy may be made in the middle of a frame, so the framebuffer being drawn on is
    // remembered here and bound again below.
    GLint surface = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &surface);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);

    Bitmap bitmap{width_, height_, std::vector<std::uint8_t>(bytes())};
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));
    glDeleteFramebuffers(1, &framebuffer);
    return bitmap;
}

std::size_t GpuTextures::Object::bytes() const {
    return static_cast<std::size_t>(width_) * height_ * (format_ == GL_RGBA ? Bitmap::kChannels : 1);
}

GpuTextures::GpuTextures() : white_(Bitmap{1, 1, {255, 255, 255, 255}}) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
}

// Finishes in one go whatever preloading left undone. Asked for level 2 of a picture with one
// level, it halves level 0 and then level 1, so each copy comes from the one before.
void GpuTextures::bind(const Texture& texture, int level, Log& log) {
    Picture& picture = pictureOf(texture);
    while (!picture.isUploaded()) uploadMore(picture, texture, log);
    // Most pictures are never drawn small, and those that are need not be decoded again for it.
    while (std::ssize(picture.levels) <= level) {
        const Bitmap half = picture.levels.back().read().halved();
        texture.learnOpacity(static_cast<int>(picture.levels.size()), half);
        picture.levels.emplace_back(half);
    }
    picture.levels[level].bind();
}

// At most one step is uploaded in a call, since uploadMore sets the flag that this loop tests.
// Clearing it at the end lets the next frame's own uploads count afresh.
void GpuTextures::preload(std::span<const Texture* const> textures, Log& log) {
    for (const Texture* texture : textures) {
        Picture& picture = pictureOf(*texture);
        if (!hasFrameUploaded_ && !picture.isUploaded()) uploadMore(picture, *texture, log);
    }
    hasFrameUploaded_ = false;
}

GpuTextures::Picture& GpuTextures::pictureOf(const Texture& texture) {
    const auto [entry, isNew] = pictures_.try_emplace(&texture);
    if (isNew) entry->second.source = texture.weak_from_this();
    return entry->second;
}

// The first call starts the upload, and for a streamed PNG each later call writes one band.
void GpuTextures::uploadMore(Picture& picture, const Texture& texture, Log& log) {
    hasFrameUploaded_ = true;
    try {
        if (picture.levels.empty()) return beginUpload(picture, texture);
        // Taken before the next band is read, while it still tells the row where that band begins.
        const int top = picture.reader->rowsRead();
        const Bitmap& band = picture.reader->nextBand();
        picture.levels.front().write(top, band);
        picture.opacity->addRows(band);
        if (picture.reader->isAtEnd()) {
            // An entry without a reader counts as uploaded, which ends the loop in bind.
            picture.reader.reset();
            texture.learnOpacity(0, std::move(picture.opacity));
        }
    } catch (const Error& error) {
        log.print(error.what());
        // The fresh entry drops any half-filled texture, and its single transparent texel counts
        // as uploaded, so the file is not tried again.
        picture = {texture.weak_from_this()};
        picture.levels.emplace_back(Bitmap{1, 1, {0, 0, 0, 0}});
    }
}

void GpuTextures::beginUpload(Picture& picture, const Texture& texture) const {
    const auto [width, height] = texture.pixels();
    // A side beyond the context's limit cannot be streamed. It is decoded and halved until it
    // fits: with a limit of 4096, a width of 10000 becomes 5000, then 2500.
    if (const std::string* path = texture.unreadPng(); path && std::max(width, height) <= largestSide_) {
        picture.reader = std::make_unique<PngReader>(*path);
        picture.opacity = std::make_unique<Opacity>();
        picture.levels.emplace_back(GL_RGBA, picture.reader->width(), picture.reader->height(), nullptr);
        return;
    }
    Bitmap bitmap = texture.decode();
    while (std::max(bitmap.width, bitmap.height) > largestSide_) bitmap = bitmap.halved();
    texture.learnOpacity(0, bitmap);
    picture.levels.emplace_back(bitmap);
}

void GpuTextures::update(GlyphAtlas& atlas) {
    constexpr int kSide = GlyphAtlas::kPageSide;
    auto& pages = atlas.pages();
    while (glyphPages_.size() > pages.size()) glyphPages_.pop_back();
    while (glyphPages_.size() < pages.size()) glyphPages_.emplace_back(GL_ALPHA, kSide, kSide, nullptr);

    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Taking the range also resets it to an empty one, so the next frame sends only rows
        // changed after this.
        const int top = std::exchange(pages[i].changedTop, kSide);
        const int bottom = std::exchange(pages[i].changedBottom, 0);
        if (top >= bottom) continue;
        glyphPages_[i].bind();
        // Rows go at full width, as they lie in memory. Rows 100 to 140 are 40 rows, starting at
        // byte 100 * 1024 = 102400.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, kSide, bottom - top, GL_ALPHA, GL_UNSIGNED_BYTE,
                        &pages[i].coverage[static_cast<std::size_t>(top) * kSide]);
    }
}

// Erasing an entry deletes its GL textures, so the context must be current.
void GpuTextures::releaseUnused() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.source.expired(); });
}

std::size_t GpuTextures::bytes() const {
    std::size_t total = 0;
    for (const Object& page : glyphPages_) total += page.bytes();
    for (const auto& [texture, picture] : pictures_) {
        for (const Object& level : picture.levels) total += level.bytes();
    }
    return total;
}

}  // namespace engine
