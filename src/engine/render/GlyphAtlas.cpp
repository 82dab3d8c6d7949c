#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/Fonts.h"

namespace engine {
namespace {

/// Glyphs are twice as wide in the atlas, so that they stay sharp and evenly spaced at any fraction of a pixel.
constexpr int kOversampling = 2;
/// Clear texels around each glyph, for its edges to fade into.
constexpr int kMarginX = kOversampling;
constexpr int kMarginY = 1;
constexpr std::size_t kSparePages = 3;
constexpr double kLargestSize = 256;

}  // namespace

int GlyphAtlas::sizeFor(double pixels) {
    // Coarser steps for large texts, where a zoom would otherwise rasterise big glyphs on every frame.
    const double step = pixels <= 48 ? 1 : pixels <= 96 ? 4 : 16;
    return static_cast<int>(std::clamp(std::round(pixels / step) * step, 4.0, kLargestSize));
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(Face& face, char32_t code, int size) {
    const auto key = static_cast<std::uint64_t>(face.id()) << 48 | static_cast<std::uint64_t>(size) << 32 | code;
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) entry->second = place(face.rasterise(code, size, kOversampling));
    return entry->second;
}

void GlyphAtlas::trim() {
    if (std::exchange(isFresh_, false)) pagesNeeded_ = pages_.size();
    if (pages_.size() > pagesNeeded_ + kSparePages) {
        const std::uint64_t generation = generation_ + 1;
        *this = {};
        generation_ = generation;
    }
}

GlyphAtlas::Glyph GlyphAtlas::place(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMarginX;
    const int height = bitmap.height + 2 * kMarginY;
    if (bitmap.coverage.empty() || width > kPageSide || height > kPageSide) return {};
    makeRoom(width, height);

    Page& page = pages_.back();
    // With the clear row below, which filtering reaches.
    const int bottom = std::min(rowTop_ + height + 1, kPageSide);
    page.coverage.resize(std::max<std::size_t>(page.coverage.size(), bottom * kPageSide));
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width,
                    page.coverage.begin() + (rowTop_ + kMarginY + y) * kPageSide + rowEnd_ + kMarginX);
    }
    page.changedTop = std::min(page.changedTop, rowTop_);
    page.changedBottom = std::max(page.changedBottom, bottom);

    constexpr double kTexel = 1.0 / kPageSide;
    const double left = bitmap.left - kMarginX;
    const double top = bitmap.top - kMarginY;
    const Glyph glyph{
        .page = static_cast<int>(pages_.size()) - 1,
        .area = {rowEnd_ * kTexel, rowTop_ * kTexel, (rowEnd_ + width) * kTexel, (rowTop_ + height) * kTexel},
        .box = {left / kOversampling, top, (left + width) / kOversampling, top + height}};
    rowEnd_ += width;
    rowBottom_ = std::max(rowBottom_, rowTop_ + height);
    return glyph;
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (rowEnd_ + width > kPageSide) {
        rowTop_ = rowBottom_;
        rowEnd_ = 0;
    }
    if (pages_.empty() || rowTop_ + height > kPageSide) {
        pages_.emplace_back().coverage.reserve(kPageSide * kPageSide);
        rowTop_ = rowBottom_ = rowEnd_ = 0;
    }
}

}  // namespace engine
