/// A font whose glyphs are pictures on sheets. Its lengths are content units at its own `size`.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/display/Texture.h"

namespace engine {

class Canvas;
struct TextLayout;
struct Tint;

struct PictureFont {
    struct Glyph {
        std::shared_ptr<const ImageSheet> page;
        SheetFrame frame;
        /// From the pen, on the top of the line, to the picture's top left corner.
        Vec2 offset;
        double advance = 0;
    };

    double size = 1;
    double lineHeight = 1;
    double baseline = 1;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, double> kerning;

    /// Null for a character that the font lacks; it takes no room.
    const Glyph* glyph(char32_t code) const;
    double kerningOf(char32_t before, char32_t code) const;
    /// `layout` is one that was made with this font.
    void draw(Canvas& canvas, const TextLayout& layout, Vec2 corner, const Tint& tint) const;
};

}  // namespace engine
