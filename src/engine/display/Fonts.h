/// The faces in the resources' "fonts/". They are measured independently of any size, so that a text breaks into the
/// same lines on every screen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Runtime;
struct FaceDescription;
struct PictureFont;

/// The coverage of one glyph, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen, on the baseline, to the top left corner.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// Lengths are for a font size of 1.
class Face {
public:
    /// Throws, naming the file, when it cannot be read.
    Face(const FaceDescription& description, const std::string& path);
    ~Face();

    /// The same in every runtime.
    int id() const;
    double lineHeight() const;
    /// From the top of a line.
    double baseline() const;

    bool provides(char32_t code);
    double advance(char32_t code);
    double kerning(char32_t before, char32_t code);
    /// At a font size of `pixels`, stretched to `oversampling` times its width.
    GlyphBitmap rasterise(char32_t code, int pixels, int oversampling);

private:
    struct File;
    struct Metrics {
        bool isProvided = false;
        double advance = 0;
    };

    const Metrics& metrics(char32_t code);

    const FaceDescription& description_;
    std::unique_ptr<File> file_;
    std::unordered_map<char32_t, Metrics> metrics_;
    std::unordered_map<std::uint64_t, double> kerning_;
};

/// Opens each face when it is first asked for.
class Fonts {
public:
    explicit Fonts(Runtime& runtime) : runtime_(runtime) {}

    /// When set, every text asks it first and is drawn in the font that it gives, if any.
    std::function<std::shared_ptr<const PictureFont>(const std::string& fontName)> findPictureFont;

    Face& face(std::string_view fontName);
    /// `wanted`, or for a character that it lacks the face that stands in for it.
    Face& faceFor(char32_t code, Face& wanted);

private:
    Face& open(const FaceDescription& description);

    Runtime& runtime_;
    std::array<std::unique_ptr<Face>, 3> faces_;
};

}  // namespace engine
