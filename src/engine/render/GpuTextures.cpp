#include "engine/render/GpuTextures.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Texture.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {

GpuTextures::Object::Object(GLenum format, int width, int height, const void* pixels)
    : bytes_(static_cast<std::size_t>(width) * height * (format == GL_RGBA ? Bitmap::kChannels : 1)) {
    glGenTextures(1, &name_);
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

GpuTextures::Object::Object(const Bitmap& bitmap) : Object(GL_RGBA, bitmap.width, bitmap.height, bitmap.bytes.data()) {}

GpuTextures::Object::Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)), bytes_(other.bytes_) {}

GpuTextures::GpuTextures() : white_(Bitmap{1, 1, {255, 255, 255, 255}}) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
}

void GpuTextures::bind(const Texture& texture, int level, Log& log) {
    auto found = pictures_.find(&texture);
    if (found == pictures_.end()) found = pictures_.emplace(&texture, upload(texture, log)).first;
    found->second.levels[level].bind();
}

GpuTextures::Picture GpuTextures::upload(const Texture& texture, Log& log) const {
    Bitmap bitmap{1, 1, {0, 0, 0, 0}};
    try {
        bitmap = texture.decode();
    } catch (const Error& error) {
        log.print(error.what());
    }
    while (std::max(bitmap.width, bitmap.height) > largestSide_) bitmap = bitmap.halved();

    Picture picture{texture.weak_from_this()};
    for (int level = 0; level < kPictureLevels; ++level) {
        if (level > 0) bitmap = bitmap.halved();
        picture.levels.emplace_back(bitmap);
    }
    return picture;
}

void GpuTextures::update(GlyphAtlas& atlas) {
    constexpr int kSide = GlyphAtlas::kPageSide;
    auto& pages = atlas.pages();
    while (glyphPages_.size() > pages.size()) glyphPages_.pop_back();
    while (glyphPages_.size() < pages.size()) glyphPages_.emplace_back(GL_ALPHA, kSide, kSide, nullptr);

    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int top = std::exchange(pages[i].changedTop, kSide);
        const int bottom = std::exchange(pages[i].changedBottom, 0);
        if (top >= bottom) continue;
        glyphPages_[i].bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, kSide, bottom - top, GL_ALPHA, GL_UNSIGNED_BYTE,
                        &pages[i].coverage[static_cast<std::size_t>(top) * kSide]);
    }
}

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
