/*
 * Turns text options into positioned characters in three passes. `measure` puts the whole text on
 * one endless line, `nextLineLength` cuts that into runs, and a last loop moves each run to its
 * left edge and gives it a line number. The runs are views into `layout.characters`, so that
 * vector must not grow or shrink once the cutting starts.
 */
#include "engine/display/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/core/Utf8.h"
#include "engine/display/Fonts.h"
#include "engine/display/PictureFont.h"
#include "engine/display/Text.h"

namespace engine {
namespace {

using Character = TextLayout::Character;
using Run = std::span<Character>;

/// Lets a text fit a width that was measured from itself.
constexpr double kTolerance = 1e-6;

// A line break is no space here: it gets neither advance nor face, and `nextLineLength` deals with
// it.
bool isSpace(char32_t code) {
    return code == U' ' || code == U'\t';
}

/// Every character on one endless line.
std::vector<Character> measure(const TextOptions& options, Face& wanted, Fonts& fonts) {
    std::vector<Character> characters;
    double pen = 0;
    for (const char32_t code : decodeUtf8(options.text)) {
        Character character{.code = code};
        if (isSpace(code)) {
            character.advance = wanted.advance(U' ') * options.fontSize;
        } else if (code > U' ') {
            character.face = &fonts.faceFor(code, wanted);
            character.advance = character.face->advance(code) * options.fontSize;
            // Kerning holds only between two characters of one face; a space or a fallback face in
            // between breaks the pair.
            if (!characters.empty() && characters.back().face == character.face) {
                pen += character.face->kerning(characters.back().code, code) * options.fontSize;
            }
        }
        character.x = pen;
        pen += character.advance;
        characters.push_back(character);
    }
    // This end mark means there is at least one character, so an empty text still makes one line,
    // and a text ending in a line break gets an empty last one.
    characters.push_back({.x = pen});
    return characters;
}

/// The same in a picture font, where `ink` only marks the characters that have a picture.
std::vector<Character> measure(const TextOptions& options, const PictureFont& font, Face& ink) {
    // A font drawn at size 32 and shown at 16 has a scale of 0.5, for advances and kerning alike.
    const double scale = options.fontSize / font.size;
    std::vector<Character> characters;
    double pen = 0;
    for (const char32_t code : decodeUtf8(options.text)) {
        const PictureFont::Glyph* glyph = font.glyph(code);
        if (!characters.empty()) pen += font.kerningOf(characters.back().code, code) * scale;
        characters.push_back({code, glyph && code > U' ' ? &ink : nullptr, pen, glyph ? glyph->advance * scale : 0});
        pen += characters.back().advance;
    }
    characters.push_back({.x = pen});
    return characters;
}

/// How many characters the next line takes.
std::size_t nextLineLength(Run rest, double width) {
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const Character& character = rest[i];
        if (character.code == U'\n') return i + 1;
        const bool overflows = width > 0 && character.x + character.advance - rest[0].x > width + kTolerance;
        // With advances of 10 and a width of 35, the "c" of "ab cd" ends at 40, so the line takes
        // the 3 characters up to the last break. Only ink overflows, and `i > 0` gives each line
        // at least one character, without which the loop in `of` would not end.
        if (overflows && character.face && i > 0) return lastBreak > 0 ? lastBreak : i;
        // A hyphen counts as a break only after ink, so the minus in "a -5" stays with its digit.
        if (isSpace(character.code) || (character.code == U'-' && i > 0 && rest[i - 1].face)) lastBreak = i + 1;
    }
    return rest.size();
}

/// Spaces at the end of a wrapped line hang over the edge.
double widthOf(Run line, bool isWrapped) {
    std::size_t count = line.size();
    while (isWrapped && count > 1 && !line[count - 1].face) --count;
    return line[count - 1].x + line[count - 1].advance - line[0].x;
}

}  // namespace

TextLayout TextLayout::of(const TextOptions& options, Fonts& fonts) {
    Face& face = fonts.face(options.font);
    const PictureFont* pictures = options.pictureFont.get();
    TextLayout layout{
        .characters = pictures ? measure(options, *pictures, face) : measure(options, face, fonts),
        .size = {std::max(options.width, 0.0), 0},
        .fontSize = options.fontSize,
        .lineHeight = (pictures ? pictures->lineHeight / pictures->size : face.lineHeight()) * options.fontSize,
        .baseline = (pictures ? pictures->baseline / pictures->size : face.baseline()) * options.fontSize};
    const bool isWrapped = options.width > 0;

    std::vector<Run> lines;
    for (Run rest = layout.characters; !rest.empty(); rest = rest.subspan(lines.back().size())) {
        lines.push_back(rest.first(nextLineLength(rest, options.width)));
        if (!isWrapped) layout.size.width = std::max(layout.size.width, widthOf(lines.back(), false));
    }

    int number = 0;
    for (const Run line : lines) {
        const double shift = (layout.size.width - widthOf(line, isWrapped)) * shareOfSlack(options.align) - line[0].x;
        const bool isLeftOut =
            options.height > 0 && number > 0 && number * layout.lineHeight + layout.baseline > options.height;
        for (Character& character : line) {
            character.x += shift;
            character.line = number;
            if (isLeftOut) character.face = nullptr;
        }
        ++number;
    }
    layout.size.height = options.height > 0 ? options.height : number * layout.lineHeight;
    return layout;
}

}  // namespace engine
