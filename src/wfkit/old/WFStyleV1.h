/// The first version of the display factory, "WFStyle-v1". It is the current one, with the same records and a default
/// stylesheet of its own, but for what is declared here.
///
/// The greatest difference is in every builder: its stylesheet must have the kind of style, even when the style is
/// given as a record. The texts of headers, holders and level bars and the parts of a box always ask the default
/// stylesheet.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {

struct Context;

/// There is no built-in gradient style. An absent size is the screen's.
struct GradientParamsV1 {
    StyleRef<GradientStyle> style = 1;
    std::optional<double> width, height;
    StyleSheetRef styleSheet;
};

/// Two frames of a sheet, or without a sheet a rectangle. In a stylesheet these are `buttonsV1`.
struct ButtonStyleV1 {
    SheetRef sheet;
    std::string defaultImage;
    /// The default frame when empty.
    std::string overImage;
    /// Of a rectangle.
    std::optional<double> width, height;
    /// Of the frames or the rectangle, released and pressed.
    std::optional<engine::Color> defaultColor, overColor;
    /// Outlines a rectangle.
    std::optional<engine::Color> strokeColor;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    PerLook<engine::Color> labelColor;
    /// The point of the label that lies at the offset from the button's centre.
    engine::Vec2 labelReferencePoint = kCenterAnchor;
    double xOffset = 0;
    double yOffset = 0;
    bool emboss = false;
};

struct ButtonOptionsV1 : ButtonOptions {
    engine::Vec2 labelReferencePoint = kCenterAnchor;
};

struct ButtonParamsV1 {
    StyleRef<ButtonStyleV1> style = 1;
    std::string label;
    /// The screen's centre when absent.
    std::optional<double> x, y;
    ButtonCallback onPress, onRelease, onReleaseOutside, onDrag, onEvent;
    std::string id = "bt";
    std::optional<double> labelWidth, labelHeight;
    /// What it goes by in a state button.
    std::string state;
    StyleSheetRef styleSheet;
};

struct StateButtonParamsV1 {
    /// Their positions, their `onReleaseOutside` and their labels' reference points are not used.
    std::vector<ButtonParamsV1> states;
    /// An index from 1, or a `state`.
    std::variant<int, std::string> initialState = 1;
    double x = 0;
    double y = 0;
};

class WFStyleV1 final : private WFStyle {
public:
    explicit WFStyleV1(const Context& context);

    using WFStyle::configureDefaultStyleSheet;
    /// Until one is configured, the `configWFStyle` of the current factory.
    const StyleSheet* defaultStyleSheet() override;

    using WFStyle::getCellStyle;
    using WFStyle::getImageSize;
    using WFStyle::newAlignedText;
    using WFStyle::newBackgroundImage;
    using WFStyle::newParallax;
    using WFStyle::newScrollView;
    using WFStyle::newStateImage;
    using WFStyle::newText;
    using WFStyle::newTiledSprite;

    /// These two ignore `align`.
    std::shared_ptr<ShadowText> newMultilineText(TextParams params);
    std::shared_ptr<UpdatableText> newUpdatableText(TextParams params);

    /// Null, without a warning, for a record with neither a size nor a sheet.
    std::shared_ptr<engine::DisplayObject> newImage(const ImageSource& source);
    /// An axis with only a count is squeezed to its size, 0, unless `constrainScale` is set.
    std::shared_ptr<TiledImage> newTiledImage(const TiledImageParams& params) override;
    /// A gradient, and a background that is a colour, have their top left corner on the parent's origin.
    std::shared_ptr<engine::Rect> newGradient(const GradientParamsV1& params);
    std::shared_ptr<engine::DisplayObject> newBackground(const BackgroundParams& params);

    /// Is placed by the centre of its parts, those that stick out included.
    std::shared_ptr<engine::Group> newBorder(const BorderParams& params);
    /// Throws for a style with neither a background nor a colour.
    std::shared_ptr<Box> newBox(const BoxParams& params);
    /// These two are centred once: neither a longer title nor another current page moves them.
    std::shared_ptr<Header> newHeader(const HeaderParams& params);
    std::shared_ptr<PageMarker> newPageMarker(const PageMarkerParams& params);
    /// Is placed by the centre of its background, however far the label reaches.
    std::shared_ptr<Holder> newHolder(const HolderParams& params);
    /// The borders are always the style's.
    std::shared_ptr<WFScrollList> newTableView(TableViewParams params);
    /// Starts empty and busy, and shows `initialPercent` at the next frame.
    std::shared_ptr<LevelBar> newLevelBar(const LevelBarParams& params);

    ButtonOptionsV1 getButtonParamsForStyle(const StyleRef<ButtonStyleV1>& style, const StyleSheetRef& styleSheet = {});
    std::shared_ptr<Button> newButton(const ButtonParamsV1& params);
    std::shared_ptr<StateButton<std::string>> newStateButton(const StateButtonParamsV1& params);

private:
    void rejectMissingKind(const StyleSheetRef& styleSheet, std::string_view kind) override;
    /// The look and what buttons and the states of a state button have in common.
    ButtonOptionsV1 optionsFor(const ButtonParamsV1& params);

    const Context& context_;
};

}  // namespace wfkit
