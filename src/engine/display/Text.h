/// UTF-8 text: measured as soon as it is set, rasterised at the size it is shown.
#pragma once

#include <memory>
#include <string>

#include "engine/display/Shapes.h"
#include "engine/display/TextLayout.h"

namespace engine {

/// The faces in the resources' "fonts/" are "obelix" and the two below. Any other name is the system face, bold when
/// the name says so.
inline constexpr const char* kSystemFont = "system";
inline constexpr const char* kSystemFontBold = "system-bold";

enum class TextAlign { kLeft, kCenter, kRight };

/// How much of a line's spare width lies to its left.
constexpr double shareOfSlack(TextAlign align) {
    return align == TextAlign::kLeft ? 0 : align == TextAlign::kCenter ? 0.5 : 1;
}

struct PictureFont;

struct TextOptions {
    std::string text;
    std::string font = kSystemFont;
    double fontSize = 16;
    /// Lines wrap at this width, which is then the text's width. At 0 they break only at "\n".
    double width = 0;
    /// Lines past this height are left out. At 0 the text is as high as its lines.
    double height = 0;
    TextAlign align = TextAlign::kLeft;
    /// Draws the text in place of `font`.
    std::shared_ptr<const PictureFont> pictureFont;
};

/// A light copy above the text and a dark one below it.
struct Emboss {
    Color highlight = Color::gray(1, 0.08);
    Color shadow = Color::gray(0, 0.5);
};

class Text : public Painted {
public:
    Text(Runtime& runtime, TextOptions options);

    std::optional<Emboss> emboss;

    const std::string& text() const { return options_.text; }
    void setText(std::string text);
    const TextOptions& options() const { return options_; }
    void setOptions(TextOptions options);
    void setFontSize(double fontSize);
    /// Its origin is the top left corner of the bounds.
    const TextLayout& layout() const { return layout_; }

    std::optional<Bounds> localBounds() const override { return anchored(layout_.size); }
    void draw(Canvas& canvas) const override;

private:
    TextOptions options_;
    TextLayout layout_;
};

}  // namespace engine
