/*
 * Makes buttons, labels, paragraphs, background images and texts in picture fonts. A button has a
 * picture for rest and one for the pressed state; its touch handler switches between them, holds
 * the touch focus from press to end, and reports through one event handler or through separate
 * callbacks. Labels and paragraphs place their texts once, when they are made. A picture font with
 * its own spacing is a changed copy, so the font from the loader stays as it was.
 */
#include "wfkit/Presentation/WFUI.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/display/Image.h"
#include "engine/display/Screen.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFBitmapText.h"

namespace wfkit::WFUI {
namespace {

using engine::Color;
using engine::Text;
using engine::TouchPhase;

constexpr double kHighlightShift = 1.5;
constexpr double kShadowShift = -1;

// With a text colour given, the highlight is strong (140) and the shadow faint (20). For the
// default white text it is the other way round (20 and 128), as white hardly shows against white.
Color highlightFor(const std::optional<Color>& textColor) {
    return Color::fromBytes(255, 255, 255, textColor ? 140 : 20);
}

Color shadowFor(const std::optional<Color>& textColor) {
    return Color::fromBytes(0, 0, 0, textColor ? 20 : 128);
}

double anchorOf(engine::TextAlign align) {
    return align == engine::TextAlign::kLeft ? 0 : align == engine::TextAlign::kRight ? 1 : 0.5;
}

std::vector<std::string> breakIntoLines(std::string_view string, std::size_t lineLength) {
    // Starts with one line, so that `back()` is valid from the first word on. An empty string
    // gives one empty line.
    std::vector<std::string> lines(1);
    for (std::size_t start = string.starts_with(' ') ? 1 : 0; start < string.size();) {
        const std::size_t end = std::min(string.find(' ', start), string.size());
        const std::string_view word = string.substr(start, end - start);
        // Only a "\n" that stands between blanks counts as a break. The size of a line includes
        // the blank after its last word: "hello world" needs a length of 11, since "hello " has 6
        // and "world" 5.
        if (word == "\n" || lineLength < lines.back().size() + word.size()) lines.emplace_back();
        if (word != "\n") lines.back().append(word).append(" ");
        start = end + 1;
    }
    return lines;
}

std::string withSuffix(std::string file, std::string_view suffix) {
    // A dot marks an extension only if no slash follows it: "a.b/hero" gets the suffix at its end,
    // "a/hero.png" before the dot.
    const std::size_t last = file.find_last_of("./");
    return file.insert(last != std::string::npos && file[last] == '.' ? last : file.size(), suffix);
}

}  // namespace

Button::Button(engine::Runtime& runtime, ButtonOptions options)
    : Group(runtime),
      options_(std::move(options)),
      default_(addPicture(options_.defaultSrc, options_.defaultSize)),
      over_(addPicture(options_.overSrc, options_.overSize)) {
    anchorChildren = true;
    // Both sources may hold the same object, and hiding it would leave the button without a
    // picture.
    over_.isVisible = &over_ == &default_;
    if (options_.overAlpha) over_.alpha = *options_.overAlpha;
    if (options_.overScale) over_.setScale(*options_.overScale);
    if (options_.text) setText(*options_.text);
    setPosition({options_.x, options_.y});
    on(engine::kTouch, *this, [this](const engine::TouchEvent& touch) { return handleTouch(touch); });
}

engine::DisplayObject& Button::addPicture(Source& source, std::optional<engine::Size> size) {
    // A ready-made object is moved out of the options, so that they no longer share in owning it.
    // The size applies to image files only.
    if (auto* object = std::get_if<std::shared_ptr<DisplayObject>>(&source)) return insert(std::exchange(*object, {}));
    auto& image = add<engine::Image>(std::get<std::string>(source));
    if (size) image.setSize(*size);
    return image;
}

void Button::setText(const std::string& newText) {
    if (options_.bitmapFonts) return setBitmapText(newText);
    // The texts are made anew in this order, highlight and shadow first, so that the main text
    // lies on top.
    for (const auto& old : {text_, highlight_, shadow_}) engine::remove(old);
    if (options_.emboss) {
        highlight_ = addText(newText, highlightFor(options_.textColor), kHighlightShift);
        shadow_ = addText(newText, shadowFor(options_.textColor), kShadowShift);
    }
    text_ = addText(newText, options_.textColor.value_or(engine::kWhite), 0);
}

Text& Button::addText(const std::string& newText, Color color, double shift) {
    Text& added = add<Text>(engine::TextOptions{newText, options_.font, options_.size});
    added.fillColor = color;
    added.setPosition({options_.offsetX + shift, options_.offsetY + shift});
    return added;
}

void Button::setBitmapText(const std::string& newText) {
    // Later changes reuse the text and return here, so the font scale below is applied just once.
    if (text_) return text_->setText(newText);
    text_ = insert(createBitmapText(runtime(), *options_.bitmapFonts,
                                    {options_.font, newText, options_.offsetX, options_.offsetY}));
    text_->setFontSize(text_->options().fontSize * options_.fontScale);
}

void Button::setPressed(bool pressed) {
    // Selection swaps the two roles. The picture to hide is dealt with before the one to show,
    // because both may be the same object, which must end up visible.
    DisplayObject& atRest = isSelected_ ? over_ : default_;
    DisplayObject& whilePressed = isSelected_ ? default_ : over_;
    (pressed ? atRest : whilePressed).isVisible = false;
    (pressed ? whilePressed : atRest).isVisible = true;
    // Labels follow the resting picture even while pressed: an `overAlpha` of 0.5 dims them when
    // the button is selected, not when it is merely pressed.
    for (const auto& label : {text_, highlight_, shadow_}) {
        if (label) label->alpha = atRest.alpha;
    }
}

void Button::setSelected(bool selected) {
    isSelected_ = selected;
    setPressed(false);
}

bool Button::handleTouch(const engine::TouchEvent& touch) {
    if (!isActive) return false;
    if (touch.phase == TouchPhase::kBegan) {
        setPressed(true);
        const bool handled = report(ButtonEvent::Phase::kPress, options_.onPress, touch);
        // The press callback may have removed the button, which then must not take the focus.
        isFocus_ = !isRemoved();
        if (isFocus_) runtime().input().setFocus(*this, touch.id);
        return handled;
    }
    if (!isFocus_) return false;

    const bool isInside = contentBounds().contains(touch.position);
    // Sliding off the button shows it at rest, and sliding back shows it pressed again.
    setPressed(isInside && !touch.isOver());
    if (!touch.isOver()) return false;
    // The focus is given up before the release is reported, so the callback finds the touch
    // finished. A touch that ends outside, or in another phase than `kEnded`, reports nothing.
    isFocus_ = false;
    runtime().input().releaseFocus(*this);
    return isInside && touch.phase == TouchPhase::kEnded &&
           report(ButtonEvent::Phase::kRelease, options_.onRelease, touch);
}

bool Button::report(ButtonEvent::Phase phase, const TouchCallback& callback, const engine::TouchEvent& touch) {
    // With `onEvent` set, the separate callbacks are not called. Its position counts from the top
    // left corner: a touch at (110, 70) on a button whose corner is at (100, 50) gives (10, 20).
    if (!options_.onEvent) return callback && callback(touch);
    return options_.onEvent({phase, options_.id, isActive, this, touch.position - contentBounds().pointAt({0, 0})});
}

Label::Label(engine::Runtime& runtime, const LabelOptions& options) : Group(runtime) {
    // Without bounds no text is made, which is why the setters check their pointers.
    if (!options.bounds) return;
    const auto addText = [&](Color color, double drop) -> Text& {
        Text& added = add<Text>(engine::TextOptions{options.text, options.font, options.size});
        added.fillColor = color;
        added.anchorX = anchorOf(options.align);
        // The same fraction serves the text and the bounds: aligned right in bounds from 10 to
        // 110, the text has its right edge at 110.
        added.setPosition(options.bounds->pointAt({added.anchorX, 0}) + engine::Vec2{0, drop});
        return added;
    };
    if (options.shadow) shadow_ = addText(shadowFor(options.textColor), options.shadowOffSetY);
    text_ = addText(options.textColor.value_or(engine::kWhite), 0);
}

void Label::setText(const std::string& newText) {
    if (text_) text_->setText(newText);
    if (shadow_) shadow_->setText(newText);
}

void Label::setFillColor(Color color) {
    if (text_) text_->fillColor = color;
}

Paragraph::Paragraph(engine::Runtime& runtime, std::string_view string, std::size_t lineLength,
                     const ParagraphOptions& options)
    : Group(runtime) {
    for (const std::string& line : breakIntoLines(string, lineLength)) {
        Text& added = add<Text>(engine::TextOptions{line, options.font, options.size});
        added.fillColor = options.color;
        // The new line is already among the children, so with a size of 10 and a line height of
        // 1.5 the first lies at 15 and the second at 30.
        added.y = options.size * options.lineHeight * static_cast<double>(numChildren());
        text_ += line;
    }
}

engine::DisplayObject& newImageAllRect(const CoreContext& context, engine::Group& group, const std::string& file,
                                       engine::Size size) {
    struct Variant {
        std::string_view suffix;
        double scale;
    };
    constexpr Variant kAndroid{"_960x540", 320.0 / 540};
    constexpr Variant kIPad{"_1024x768", 480.0 / 1024};

    // Android is asked first. A variant is scaled by its own factor, which takes 540 to 320 or
    // 1024 to 480, and `size` then goes unused.
    const Variant* variant = context.platform.android ? &kAndroid : context.platform.iPad ? &kIPad : nullptr;
    auto& image = group.add<engine::Image>(variant ? withSuffix(file, variant->suffix) : file);
    variant ? image.setScale(variant->scale) : image.setSize(size);
    image.setPosition(context.screen.center());
    return image;
}

std::shared_ptr<Text> createBitmapText(engine::Runtime& runtime, const BitmapFonts& fonts,
                                       const BitmapTextOptions& options) {
    auto font = fonts.loader.font(options.fontName);
    engine::require(font != nullptr, "ERROR : WFUI : createBitmapText - cant find font " + options.fontName);
    const bool isHighResolution = runtime.screen().scale > 1;
    if (const auto entry = fonts.configBitmapText.find(options.fontName); entry != fonts.configBitmapText.end()) {
        const BitmapSpacing& spacing = entry->second;
        // A copy, because the loader's font must not take on the spacing set here.
        auto spaced = std::make_shared<engine::PictureFont>(*font);
        for (auto& [code, glyph] : spaced->glyphs) {
            glyph.advance += isHighResolution ? spacing.charSpacing2x : spacing.charSpacing;
        }
        // Comes after the loop, so the width of a space is final: with a spacing of 2 and a space
        // width of 10 it is 10, not 12.
        if (const auto space = isHighResolution ? spacing.spaceWidth2x : spacing.spaceWidth) {
            spaced->glyphs[U' '].advance = *space;
        }
        font = std::move(spaced);
    }
    auto text = std::make_shared<Text>(runtime, engine::TextOptions{.text = options.text,
                                                                    .font = options.fontName,
                                                                    .fontSize = font->size,
                                                                    .align = engine::TextAlign::kCenter,
                                                                    .pictureFont = font});
    text->setPosition({options.x, options.y});
    // On a high resolution screen all measures are halved here, the 2x spacings included: 4
    // becomes 2 units.
    text->setScale(isHighResolution ? 0.5 : 1);
    return text;
}

}  // namespace wfkit::WFUI
