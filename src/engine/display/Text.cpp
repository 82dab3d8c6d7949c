/*
 * Draws a laid-out text, with an optional embossed pair of copies beneath it. Each setter builds a
 * full set of options and hands it to `setOptions`, which alone writes `options_` and `layout_`,
 * so the two stay in step.
 */
#include "engine/display/Text.h"

#include "engine/Runtime.h"
#include "engine/display/Fonts.h"
#include "engine/display/PictureFont.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

constexpr Vec2 kEmbossOffset{0, 1};

}  // namespace

Text::Text(Runtime& runtime, TextOptions options) : Painted(runtime) {
    setOptions(std::move(options));
}

void Text::setText(std::string text) {
    if (text == options_.text) return;
    TextOptions options = options_;
    options.text = std::move(text);
    setOptions(std::move(options));
}

void Text::setFontSize(double fontSize) {
    TextOptions options = options_;
    options.fontSize = fontSize;
    setOptions(std::move(options));
}

void Text::setOptions(TextOptions options) {
    const auto& findPictureFont = runtime().fonts().findPictureFont;
    // A picture font already in the options wins, so the copies made by `setText` and
    // `setFontSize` keep the one found earlier.
    if (!options.pictureFont && findPictureFont) options.pictureFont = findPictureFont(options.font);
    layout_ = TextLayout::of(options, runtime().fonts());
    options_ = std::move(options);
}

void Text::draw(Canvas& canvas) const {
    const Vec2 corner = anchored(layout_.size).pointAt({0, 0});
    const auto drawCopy = [&](Vec2 at, const Tint& tint) {
        options_.pictureFont ? options_.pictureFont->draw(canvas, layout_, at, tint)
                             : canvas.drawText(layout_, at, tint);
    };
    if (emboss) {
        // The fill is drawn last, over both copies, so only their edges show.
        drawCopy(corner - kEmbossOffset, {emboss->highlight});
        drawCopy(corner + kEmbossOffset, {emboss->shadow});
    }
    drawCopy(corner, {fillColor, brightness});
}

}  // namespace engine
