/// The older display helpers, which need no styles: a two-image button, a label, a paragraph broken by character count
/// and a full-screen picture.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/Input.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/Tintable.h"

namespace wfkit {

class WFBitmapText;

namespace WFUI {

class Button;

/// An image file, or an object that moves into the button with its position unchanged.
using Source = std::variant<std::string, std::shared_ptr<engine::DisplayObject>>;
/// Returns whether it handled the touch.
using TouchCallback = std::function<bool(const engine::TouchEvent&)>;

struct ButtonEvent {
    enum class Phase { kPress, kRelease };

    Phase phase = Phase::kPress;
    std::string id;
    bool isActive = true;
    Button* target = nullptr;
    /// From the button's top left corner.
    engine::Vec2 position;
};

/// Of one bitmap font, on a plain and on a high-resolution screen.
struct BitmapSpacing {
    double charSpacing = 0;
    std::optional<double> spaceWidth;
    double charSpacing2x = 0;
    std::optional<double> spaceWidth2x;
};

/// Where bitmap labels get their fonts.
struct BitmapFonts {
    WFBitmapText& loader;
    /// By font name.
    std::map<std::string, BitmapSpacing> configBitmapText;
};

struct ButtonOptions {
    Source defaultSrc, overSrc;
    /// Of image files; their own size when absent.
    std::optional<engine::Size> defaultSize, overSize;
    std::optional<double> overAlpha, overScale;
    double x = 0;
    double y = 0;
    std::string id;
    TouchCallback onPress, onRelease;
    /// Is called in place of both.
    std::function<bool(const ButtonEvent&)> onEvent;

    std::optional<std::string> text;
    std::string font = engine::kSystemFontBold;
    double size = 20;
    /// White when absent. Any given colour counts as dark for the embossing.
    std::optional<engine::Color> textColor;
    double offsetX = 0;
    double offsetY = 0;
    bool emboss = false;
    /// Makes the label a bitmap text. It must outlive the button.
    const BitmapFonts* bitmapFonts = nullptr;
    double fontScale = 1;
};

/// Anchored as one block. A touch goes on to what lies beneath unless a callback handles it.
class Button : public engine::Group {
public:
    Button(engine::Runtime& runtime, ButtonOptions options);

    /// While false, touches are ignored.
    bool isActive = true;

    void setText(const std::string& newText);
    /// Null without a label.
    engine::Text* text() const { return text_.get(); }
    engine::Text* getBitmapText() const { return options_.bitmapFonts ? text() : nullptr; }

    void setPressed(bool pressed);
    /// A selected button rests on its over image and shows its default image while pressed.
    void setSelected(bool selected);
    bool isSelected() const { return isSelected_; }

private:
    DisplayObject& addPicture(Source& source, std::optional<engine::Size> size);
    engine::Text& addText(const std::string& newText, engine::Color color, double shift);
    void setBitmapText(const std::string& newText);
    bool handleTouch(const engine::TouchEvent& touch);
    bool report(ButtonEvent::Phase phase, const TouchCallback& callback, const engine::TouchEvent& touch);

    ButtonOptions options_;
    DisplayObject& default_;
    DisplayObject& over_;
    engine::Handle<engine::Text> text_, highlight_, shadow_;
    bool isSelected_ = false;
    bool isFocus_ = false;
};

struct LabelOptions {
    /// The text is centred on the top edge, and aligned between the sides. Without bounds the label is empty.
    std::optional<engine::Bounds> bounds;
    std::string text;
    std::string font = engine::kSystemFontBold;
    double size = 20;
    /// White when absent. Any given colour counts as dark for the shadow.
    std::optional<engine::Color> textColor;
    engine::TextAlign align = engine::TextAlign::kCenter;
    bool shadow = false;
    double shadowOffSetY = 1;
};

class Label : public engine::Group, public Tintable {
public:
    Label(engine::Runtime& runtime, const LabelOptions& options);

    void setText(const std::string& newText);
    /// Not of the shadow.
    void setFillColor(engine::Color color) override;

private:
    engine::Handle<engine::Text> text_, shadow_;
};

struct ParagraphOptions {
    double size = 20;
    std::string font = engine::kSystemFont;
    /// In font sizes.
    double lineHeight = 1;
    engine::Color color = engine::kWhite;
};

/// Centred lines below the origin.
class Paragraph : public engine::Group {
public:
    /// `lineLength` is in bytes. A line feed breaks a line only where it stands between spaces.
    Paragraph(engine::Runtime& runtime, std::string_view string, std::size_t lineLength,
              const ParagraphOptions& options = {});

    /// The lines, joined without separators.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// Inserts, at the screen's centre, the variant of a picture that is drawn for this kind of device. `size` is used
/// where there is none.
engine::DisplayObject& newImageAllRect(const CoreContext& context, engine::Group& group, const std::string& file,
                                       engine::Size size);

struct BitmapTextOptions {
    std::string fontName;
    std::string text;
    double x = 0;
    double y = 0;
};

/// Centred, at the font's own size, and at half of that on a high-resolution screen. Throws when there is no such font.
std::shared_ptr<engine::Text> createBitmapText(engine::Runtime& runtime, const BitmapFonts& fonts,
                                               const BitmapTextOptions& options);

}  // namespace WFUI
}  // namespace wfkit
