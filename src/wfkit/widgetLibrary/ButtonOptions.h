/// What a `Button` is built from. The first of these that the options describe gives its look: nine slices, a text
/// alone, two frames of a sheet, a shape, two image files.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Text.h"
#include "engine/display/Texture.h"
#include "engine/input/Input.h"
#include "wfkit/Core/Callback.h"

namespace wfkit {

class Button;

enum class Look { kDefault, kOver };

/// A value for the released look and one for the pressed look: `{kWhite}`, `{kWhite, kBlack}`.
template <class T>
struct PerLook {
    std::optional<T> normal;
    /// The same as `normal` when absent.
    std::optional<T> over;

    const std::optional<T>& of(Look look) const { return look == Look::kOver && over ? over : normal; }
};

/// The frames of a button that stretches, row by row from the top left.
template <class Frame>
struct NineSlices {
    std::array<Frame, 9> normal;
    std::array<Frame, 9> over;
};

/// A touch whose `target` is the button.
struct ButtonEvent : engine::TouchEvent {
    Button* button = nullptr;
    bool withinBounds = false;
};

/// `[this] { ... }` or `[this](const ButtonEvent& event) { ... }`.
using ButtonCallback = Callback<const ButtonEvent&>;

/// Display objects of the caller's that move into a button, placed from its centre.
struct ExtraContent {
    struct Layer {
        std::shared_ptr<engine::DisplayObject> group;
        double xOffset = 0;
        double yOffset = 0;
    };

    Layer normal;
    /// Without a group here, `normal` is shown in both looks.
    Layer over;
    /// The place among the button's children, 1 being the bottom; on top when absent.
    std::optional<int> zIndex;
};

enum class ButtonShape { kRect, kRoundedRect, kCircle, kPolygon };

struct ButtonOptions {
    std::string id = "widget_button";
    /// The top left corner, unless `x` and `y` both give the centre.
    double left = 0;
    double top = 0;
    std::optional<double> x, y;
    /// Of a shape, of image files and of nine slices. A two-frame button has the size of its frame.
    std::optional<double> width, height;

    std::shared_ptr<const engine::ImageSheet> sheet;
    std::optional<int> defaultFrame, overFrame;
    std::optional<NineSlices<int>> slices;

    engine::Directory baseDir = engine::Directory::kResource;
    std::string defaultFile, overFile;

    std::optional<ButtonShape> shape;
    double cornerRadius = 4;
    double radius = 50;
    std::vector<engine::Vec2> vertices{{-20, -25}, {20, 0}, {-20, 25}};
    PerLook<engine::Color> fillColor, strokeColor;
    double strokeWidth = 0;
    /// Colours whichever picture or shape the button has.
    PerLook<engine::Color> tint;

    bool textOnly = false;
    std::string label;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    /// Black, and white while pressed, when absent.
    PerLook<engine::Color> labelColor;
    PerLook<engine::Vec2> labelScale;
    std::optional<double> labelWidth, labelHeight;
    engine::TextAlign labelAlign = engine::TextAlign::kCenter;
    double labelXOffset = 0;
    double labelYOffset = 0;
    bool emboss = false;

    bool isEnabled = true;
    ExtraContent extraContent;
    /// `onEvent` gets every phase, and is an alternative to the other three: with `onPress` or `onRelease` beside it,
    /// none is called.
    ButtonCallback onPress, onRelease, onDrag, onEvent;
    /// In place of `onRelease`, for a touch that ends off the button.
    ButtonCallback onReleaseOutside;
};

/// Fills in what the options leave open.
struct ButtonTheme {
    std::optional<double> width, height;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    /// The newer, flat theme: a lighter font, `labelColor`, and a label that fades while pressed.
    bool isSeven = false;
    PerLook<engine::Color> labelColor;
    /// The label of a shape fades back in when the button loses the focus.
    bool alphaFade = false;
    std::shared_ptr<const engine::ImageSheet> sheet;
    std::optional<int> defaultFrame, overFrame;
    std::optional<NineSlices<int>> slices;
};

}  // namespace wfkit
