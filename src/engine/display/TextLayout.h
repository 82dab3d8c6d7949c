/// Where each character of a text stands, in content units from the text's top left corner.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Face;
class Fonts;
struct TextOptions;

struct TextLayout {
    struct Character {
        char32_t code = 0;
        /// Null for what has no ink: white space, and the lines that a fixed height leaves out.
        Face* face = nullptr;
        double x = 0;
        double advance = 0;
        int line = 0;
    };

    /// Lines break after spaces and hyphens, and inside a word only when it fills a line alone.
    static TextLayout of(const TextOptions& options, Fonts& fonts);

    /// One for each code point, and a last one that marks the end of the text.
    std::vector<Character> characters;
    Size size;
    double fontSize = 0;
    double lineHeight = 0;
    /// From the top of a line.
    double baseline = 0;
};

}  // namespace engine
