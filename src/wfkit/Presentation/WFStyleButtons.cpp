/*
 * Turns a button style and the caller's parameters into the options a Button is built from. The
 * look comes from the style through buttonOptions; id, label and callbacks come from the caller
 * through setBehaviour. For a single button the caller's sizes win over the style's, while for a
 * state button the style's label settings win.
 */
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

int frameNamed(const Sheet& sheet, const std::string& name) {
    const std::optional<int> frame = sheet.sheetInfo->getFrameIndex(name);
    if (!frame) throw engine::Error("ERROR : WFStyle : Cant find button image frame\n" + name);
    return *frame;
}

void setFrames(ButtonOptions& options, const ButtonStyle& style, const Sheet& sheet) {
    options.sheet = sheet.imageSheet;
    // A pair of whole images takes precedence over slices. If just one of the two names is set,
    // the slices are used.
    if (!style.defaultImage.empty() && !style.overImage.empty()) {
        options.defaultFrame = frameNamed(sheet, style.defaultImage);
        options.overFrame = frameNamed(sheet, style.overImage);
        // The size of the default image replaces the style's width and height, which buttonOptions
        // has already copied.
        const engine::Size size = imageFromImageSheetSize(*sheet.sheetInfo, style.defaultImage);
        options.width = size.width;
        options.height = size.height;
        return;
    }
    const auto names = style.slices.value_or(NineSlices<std::string>{});
    auto& slices = options.slices.emplace();
    // Both arrays share the index, so the style must list its normal and over pieces in the same
    // order.
    for (std::size_t i = 0; i < slices.normal.size(); ++i) {
        slices.normal[i] = frameNamed(sheet, names.normal[i]);
        slices.over[i] = frameNamed(sheet, names.over[i]);
    }
}

void setBehaviour(ButtonOptions& options, const ButtonParams& params) {
    options.id = params.id;
    options.label = params.label;
    options.onPress = params.onPress;
    options.onRelease = params.onRelease;
    options.onDrag = params.onDrag;
    options.onEvent = params.onEvent;
    options.extraContent = params.extraContent;
}

}  // namespace

ButtonOptions WFStyle::buttonOptions(const ButtonStyle& style) {
    ButtonOptions options = style.options;
    options.font = style.font;
    options.fontSize = style.fontSize;
    options.labelColor = style.labelColor;
    options.labelXOffset = style.labelXOffset;
    options.labelYOffset = style.labelYOffset;
    options.labelWidth = style.labelWidth;
    options.labelHeight = style.labelHeight;
    options.labelAlign = style.labelAlign.value_or(engine::TextAlign::kCenter);
    options.labelScale = style.labelScale;
    options.emboss = style.emboss;
    options.width = style.width;
    options.height = style.height;
    // Has to follow the copies above, because setFrames may replace the width and height.
    if (!std::holds_alternative<std::monostate>(style.sheet)) setFrames(options, style, loadSheet(style.sheet));
    return options;
}

ButtonOptions WFStyle::getButtonParamsForStyle(const StyleRef<ButtonStyle>& style, const StyleSheetRef& styleSheet) {
    return buttonOptions(*resolve(style, styleSheet, kButtonStyles, "getButtonParamsForStyle"));
}

std::shared_ptr<Button> WFStyle::newButton(const ButtonParams& params) {
    ButtonOptions options = getButtonParamsForStyle(params.style, params.styleSheet);
    setBehaviour(options, params);
    // Applied after the style and its frames, so the caller has the last word: an 80 wide image
    // with a requested width of 100 gives 100. A value left out keeps the style's.
    if (params.width) options.width = params.width;
    if (params.height) options.height = params.height;
    if (params.labelWidth) options.labelWidth = params.labelWidth;
    if (params.labelHeight) options.labelHeight = params.labelHeight;
    if (params.labelAlign) options.labelAlign = *params.labelAlign;
    options.x = params.x;
    options.y = params.y;
    return std::make_shared<Button>(context_.runtime, std::move(options));
}

ButtonOptions WFStyle::stateOptions(const ButtonParams& params) {
    // A copy, so that the label values filled in below stay with this one button.
    ButtonStyle style = *resolve(params.style, params.styleSheet, kButtonStyles, "getButtonParamsForStyle");
    // The caller only fills gaps here: a style width of 50 and a requested 80 give 50, where
    // newButton gives 80.
    if (!style.labelWidth) style.labelWidth = params.labelWidth;
    if (!style.labelHeight) style.labelHeight = params.labelHeight;
    // Must come before buttonOptions, which turns a missing alignment into centred, after which
    // the caller's choice could no longer be applied.
    if (!style.labelAlign) style.labelAlign = params.labelAlign;
    ButtonOptions options = buttonOptions(style);
    setBehaviour(options, params);
    return options;
}

std::shared_ptr<WFStateButton> WFStyle::newStateButton(const std::vector<ButtonParams>& states, int initialState) {
    std::vector<ButtonOptions> options;
    for (const ButtonParams& state : states) options.push_back(stateOptions(state));
    return std::make_shared<WFStateButton>(context_.runtime, std::move(options), initialState);
}

}  // namespace wfkit
