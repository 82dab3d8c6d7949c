#include "engine/display/Text.h"

#include "engine/Runtime.h"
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
    layout_ = TextLayout::of(options, runtime().fonts());
    options_ = std::move(options);
}

void Text::draw(Canvas& canvas) const {
    const Vec2 corner = anchored(layout_.size).pointAt({0, 0});
    if (emboss) {
        canvas.drawText(layout_, corner - kEmbossOffset, {emboss->highlight});
        canvas.drawText(layout_, corner + kEmbossOffset, {emboss->shadow});
    }
    canvas.drawText(layout_, corner, {fillColor, brightness});
}

}  // namespace engine
