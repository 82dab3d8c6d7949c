#include "engine/display/Fonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Runtime.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"

namespace engine {

/// Lengths are for a font size of 1.
struct FaceDescription {
    int id;
    const char* fileName;
    double em;
    double lineHeight;
    double baseline;
    /// The character that a zero is drawn with.
    char32_t zero = U'0';

    char32_t glyphFor(char32_t code) const { return code == U'0' ? zero : code; }
};

namespace {

constexpr FaceDescription kSans{0, "fonts/LiberationSans-Regular.ttf", 1, 1.15, 0.905};
constexpr FaceDescription kSansBold{1, "fonts/LiberationSans-Bold.ttf", 1, 1.15, 0.905};
/// The game's styles go down to size 6, and Dosis is narrow with small letters, so it is set a quarter larger. Its
/// capitals stand in the middle of the line, where labels on buttons want them. Its zero has a dot inside, which
/// makes a small 50 read as 58.
constexpr FaceDescription kDisplay{2, "fonts/Dosis-ExtraBold.otf", 1.25, 1.4, 1.14, U'O'};

/// SDL_ttf measures in whole pixels; at this size that is finer than any screen shows.
constexpr int kMeasuringEm = 1000;
constexpr int kPointsPerInch = 72;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font openFont(const std::string& path) {
    Font font(TTF_OpenFont(path.c_str(), kMeasuringEm), TTF_CloseFont);
    if (!font) throw Error("ERROR : Fonts - cannot read the font " + path + ": " + SDL_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// The part of a rendered line that holds ink, with `pen` as its origin.
GlyphBitmap cropInk(const SDL_Surface& line, SDL_Point pen) {
    const auto row = [&](int y) { return static_cast<const std::uint8_t*>(line.pixels) + y * line.pitch; };
    int left = line.w, right = 0, top = line.h, bottom = 0;
    for (int y = 0; y < line.h; ++y) {
        const std::uint8_t* pixels = row(y);
        for (int x = 0; x < line.w; ++x) {
            if (pixels[x] == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    if (left >= right) return {};
    GlyphBitmap bitmap{right - left, bottom - top, left - pen.x, top - pen.y};
    for (int y = top; y < bottom; ++y) bitmap.coverage.insert(bitmap.coverage.end(), row(y) + left, row(y) + right);
    return bitmap;
}

}  // namespace

/// Opened twice, because a change of size empties a font's cache.
struct Face::File {
    struct Library {
        Library() { require(TTF_Init() == 0, "ERROR : Fonts - cannot start the font library"); }
        ~Library() { TTF_Quit(); }
    };

    explicit File(const std::string& path) : measuring(openFont(path)), drawing(openFont(path)) {}

    Library library;
    Font measuring;
    Font drawing;
    std::pair<int, int> drawingSize;
};

Face::Face(const FaceDescription& description, const std::string& path)
    : description_(description), file_(std::make_unique<File>(path)) {}

Face::~Face() = default;

int Face::id() const {
    return description_.id;
}

double Face::lineHeight() const {
    return description_.lineHeight;
}

double Face::baseline() const {
    return description_.baseline;
}

const Face::Metrics& Face::metrics(char32_t code) {
    const auto [entry, isNew] = metrics_.try_emplace(code);
    if (isNew) {
        TTF_Font* font = file_->measuring.get();
        int advance = 0;
        TTF_GlyphMetrics32(font, description_.glyphFor(code), nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = {TTF_GlyphIsProvided32(font, code) != 0, advance * description_.em / kMeasuringEm};
    }
    return entry->second;
}

bool Face::provides(char32_t code) {
    return metrics(code).isProvided;
}

double Face::advance(char32_t code) {
    return metrics(code).advance;
}

double Face::kerning(char32_t before, char32_t code) {
    const auto [entry, isNew] = kerning_.try_emplace(std::uint64_t{before} << 32 | code);
    if (isNew) {
        // Only a shaped line knows the kerning of an OpenType face. The spaces keep overhanging ink out of its width.
        int width = 0;
        const std::u32string line{U' ', description_.glyphFor(before), description_.glyphFor(code), U' '};
        TTF_SizeUTF8(file_->measuring.get(), encodeUtf8(line).c_str(), &width, nullptr);
        entry->second = width * description_.em / kMeasuringEm - 2 * advance(U' ') - advance(before) - advance(code);
    }
    return entry->second;
}

GlyphBitmap Face::rasterise(char32_t code, int pixels, int oversampling) {
    TTF_Font* font = file_->drawing.get();
    const char32_t glyph = description_.glyphFor(code);
    if (std::exchange(file_->drawingSize, {pixels, oversampling}) != std::pair(pixels, oversampling)) {
        const auto dotsPerInch = static_cast<unsigned>(std::lround(kPointsPerInch * description_.em));
        TTF_SetFontSizeDPI(font, pixels, dotsPerInch * oversampling, dotsPerInch);
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Shaded(font, glyph, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!line) return {};

    // The line is widened for ink that lies left of the pen or above the ascent.
    int xMin = 0, yMax = 0;
    TTF_GlyphMetrics32(font, glyph, &xMin, nullptr, nullptr, &yMax, nullptr);
    return cropInk(*line, {std::max(0, -xMin), std::max(TTF_FontAscent(font), yMax)});
}

Face& Fonts::face(std::string_view fontName) {
    std::string name(fontName);
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (name == "obelix") return open(kDisplay);
    return open(name.find("bold") == std::string::npos ? kSans : kSansBold);
}

Face& Fonts::faceFor(char32_t code, Face& wanted) {
    return wanted.id() == kDisplay.id && !wanted.provides(code) ? open(kSansBold) : wanted;
}

Face& Fonts::open(const FaceDescription& description) {
    auto& face = faces_.at(description.id);
    if (!face) {
        face =
            std::make_unique<Face>(description, runtime_.files().resolve(description.fileName, Directory::kResource));
    }
    return *face;
}

}  // namespace engine
