/// What the builders of `WFStyle` take beside a style. Unless a record says otherwise, an absent position is the
/// screen's centre and an absent size the screen's. `styleSheet` matters only to a style that is named by its id.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wfkit/Presentation/StyleSheets.h"
#include "wfkit/Presentation/WFScrollList.h"

namespace wfkit {

struct TextParams {
    StyleRef<TextStyle> style = 1;
    std::string label;
    double x = 0;
    double y = 0;
    /// The box in which the text wraps and is aligned; 0 is the text's own size.
    double width = 0;
    double height = 0;
    engine::TextAlign align = engine::TextAlign::kLeft;
    engine::Vec2 anchor = kCenterAnchor;
    /// These two replace the style's.
    StyleRef<TextStyle> shadowStyle;
    std::vector<engine::Vec2> shadowOffset;
    /// For `newUpdatableText`, in place of the label.
    double value = 0;
    std::string stringFormat = "%d";
    /// For `newLineSpacedText`.
    double lineSpacing = 20;
    StyleSheetRef styleSheet;
};

struct TiledImageParams {
    ImageSource image;
    /// The size to cover; 0 does not tile that way.
    double width = 0;
    double height = 0;
    Tiling tiling;
};

struct TiledSpriteParams {
    SheetRef sheet;
    std::vector<engine::Sequence> sequenceData;
    std::string sequenceName;
    double width = 0;
    double height = 0;
    double tileOffsetX = 0;
    double tileOffsetY = 0;
};

struct GradientParams {
    StyleRef<GradientStyle> style = GradientStyle{};
    std::optional<double> width, height;
    StyleSheetRef styleSheet;
};

struct BackgroundParams {
    StyleRef<BackgroundStyle> style = 1;
    /// The style's when absent.
    std::optional<double> width, height;
    StyleSheetRef styleSheet;
};

template <class Style>
struct FrameParams {
    StyleRef<Style> style = 1;
    std::optional<double> x, y, width, height;
    StyleSheetRef styleSheet;
};
using BorderParams = FrameParams<BorderStyle>;
using BoxParams = FrameParams<BoxStyle>;

struct HeaderParams {
    StyleRef<HeaderStyle> style = HeaderStyle{};
    std::string label;
    /// The middle of the screen's top edge when absent.
    std::optional<double> x, y;
    /// Of a tiled background; the style's when absent.
    std::optional<double> width, height;
    StyleSheetRef styleSheet;
};

struct HolderParams {
    StyleRef<HolderStyle> style = 1;
    std::string label;
    /// The screen's top right corner when absent.
    std::optional<double> x, y;
    StyleSheetRef styleSheet;
};

struct ScrollViewParams {
    StyleRef<ScrollViewStyle> style = 1;
    /// The whole screen when absent.
    std::optional<double> left, top, width, height;
    std::optional<double> scrollWidth, scrollHeight;
    StyleSheetRef styleSheet;
};

struct ButtonParams {
    StyleRef<ButtonStyle> style = 1;
    std::string label;
    double x = 0;
    double y = 0;
    ButtonCallback onPress, onRelease, onDrag, onEvent;
    ExtraContent extraContent;
    std::string id = "bt";
    /// These replace the style's. In a state button the style wins, and position and size are not used.
    std::optional<double> width, height, labelWidth, labelHeight;
    std::optional<engine::TextAlign> labelAlign;
    StyleSheetRef styleSheet;
};

template <class State>
struct StateButtonParams {
    struct Entry {
        State state;
        ButtonParams button;
    };

    std::vector<Entry> states;
    /// The first when absent or unknown.
    std::optional<State> initialState;
    double x = 0;
    double y = 0;
};

template <class State>
struct StateImageParams {
    SheetRef sheet;
    /// The name of each state's frame.
    std::map<State, std::string> states;
    std::optional<State> initialState;
};

struct TableViewParams {
    StyleRef<TableViewStyle> style = 1;
    std::optional<double> x, y;
    /// The style supplies its mask and spacing, and the borders that are absent here. `x` and `y` are its centre.
    ScrollListParams list;
    StyleSheetRef styleSheet;
};

struct PageMarkerParams {
    StyleRef<PageMarkerStyle> style = 1;
    int pageNumber = 0;
    /// The middle of the screen's bottom edge when absent.
    std::optional<double> x, y;
    /// From one marker to the next.
    double xOffset = 10;
    double yOffset = 0;
    StyleSheetRef styleSheet;
};

}  // namespace wfkit
