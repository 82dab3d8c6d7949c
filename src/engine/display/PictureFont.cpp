/*
 * Looks up glyphs and kerning, and draws a finished layout one picture at a time, scaled from the
 * font's own size to the layout's.
 */
#include "engine/display/PictureFont.h"

#include "engine/display/TextLayout.h"
#include "engine/render/Canvas.h"

namespace engine {

const PictureFont::Glyph* PictureFont::glyph(char32_t code) const {
    const auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

double PictureFont::kerningOf(char32_t before, char32_t code) const {
    // The order of the pair matters, and a pair without an entry is not kerned.
    const auto found = kerning.find({before, code});
    return found == kerning.end() ? 0 : found->second;
}

void PictureFont::draw(Canvas& canvas, const TextLayout& layout, Vec2 corner, const Tint& tint) const {
    // A font of size 16 laid out at 32 doubles both pictures and offsets.
    const double scale = layout.fontSize / size;
    for (const TextLayout::Character& character : layout.characters) {
        if (!character.face) continue;
        // Not checked for null: it relies on the layout having been made with this font.
        const Glyph& picture = *glyph(character.code);
        const Vec2 from = corner + Vec2{character.x, character.line * layout.lineHeight} + picture.offset * scale;
        const Vec2 to = from + Vec2{picture.frame.width, picture.frame.height} * scale;
        canvas.drawFrame(*picture.page, picture.frame, {from.x, from.y, to.x, to.y}, tint);
    }
}

}  // namespace engine
