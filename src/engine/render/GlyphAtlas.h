/// Rasterised glyphs of every face and size in use, packed in rows on pages of coverage.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Face;
struct GlyphBitmap;

class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;

    struct Glyph {
        int page = 0;
        /// In the page, from 0 to 1.
        Bounds area;
        /// In pixels from the pen; empty for a glyph without ink.
        Bounds box;
    };
    struct Page {
        /// Only as many rows as are in use.
        std::vector<std::uint8_t> coverage;
        /// The rows that the GPU has not seen yet.
        int changedTop = kPageSide;
        int changedBottom = 0;
    };

    /// The size to rasterise a text at that is shown at a font size of `pixels`.
    static int sizeFor(double pixels);

    const Glyph& glyph(Face& face, char32_t code, int size);
    /// Between frames: starts afresh once sizes that came and went have filled too many pages.
    void trim();
    std::vector<Page>& pages() { return pages_; }
    /// Changes whenever texels that glyphs were drawn from may be given to others.
    std::uint64_t generation() const { return generation_; }

private:
    Glyph place(const GlyphBitmap& bitmap);
    void makeRoom(int width, int height);

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Page> pages_;
    /// On the last page.
    int rowTop_ = 0;
    int rowBottom_ = 0;
    int rowEnd_ = 0;
    /// How many pages one frame filled alone, when the atlas last started afresh.
    std::size_t pagesNeeded_ = 0;
    bool isFresh_ = true;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
