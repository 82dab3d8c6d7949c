/*
 * Builds display objects by calling the current factory, its private base, and adjusting either
 * the parameters before the call or the object after it. Style lookups depend on two overrides,
 * one that supplies the default stylesheet and one that turns a missing kind of style into an
 * error. Headers, page markers and buttons get frozen bounds, so that later changes to their parts
 * do not shift them. Button records are first converted to the current form, and then shared by
 * plain buttons and state buttons.
 */
#include "wfkit/old/WFStyleV1.h"

#include <fmt/core.h>

#include "wfkit/Context.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/LevelBar.h"

namespace wfkit {
namespace {

constexpr StyleKind<ButtonStyleV1> kButtonStylesV1{"buttons", &StyleSheet::buttonsV1};
constexpr double kOutlineWidth = 1;

/// A block that goes on measuring what it was pinned to, so that no later change of its parts moves it.
template <class Block>
class Pinned final : public Block {
public:
    using Block::Block;

    void pinTo(std::optional<engine::Bounds> bounds) { bounds_ = bounds; }
    std::optional<engine::Bounds> localBounds() const override { return bounds_ ? bounds_ : Block::localBounds(); }

private:
    // Empty means not pinned, and the block then measures itself as usual; pinning to an empty
    // value has the same effect.
    std::optional<engine::Bounds> bounds_;
};

/// Builds `block` again from its own parts, pinned as it stands.
template <class Block, class... Parts>
std::shared_ptr<Block> pinned(const Block& block, const Parts&... parts) {
    // Measured before the same parts, not copies of them, go into the new block, so that what is
    // pinned is the layout as the base built it.
    const std::optional<engine::Bounds> bounds = block.localBounds();
    auto rebuilt = std::make_shared<Pinned<Block>>(block.runtime(), parts...);
    rebuilt->pinTo(bounds);
    // Besides the bounds, only the position is carried over; anything else set on the old block
    // itself has to be copied here as well.
    rebuilt->setPosition(block.position());
    return rebuilt;
}

// The label's reference point has no counterpart in the current record, so it is left out here and
// getButtonParamsForStyle returns it beside the converted options.
ButtonStyle currentFormOf(const ButtonStyleV1& old) {
    ButtonStyle style{.sheet = old.sheet,
                      .defaultImage = old.defaultImage,
                      .overImage = old.overImage.empty() ? old.defaultImage : old.overImage,
                      .font = old.font,
                      .fontSize = old.fontSize,
                      .labelColor = old.labelColor,
                      .labelXOffset = old.xOffset,
                      .labelYOffset = old.yOffset,
                      .emboss = old.emboss,
                      .width = old.width,
                      .height = old.height};
    // One colour is enough to set a tint. With only `overColor` given, the released look is white
    // and the pressed one takes that colour; with neither, the tint keeps its default.
    if (old.defaultColor || old.overColor)
        style.options.tint = {old.defaultColor.value_or(engine::kWhite), old.overColor};
    if (std::holds_alternative<std::monostate>(old.sheet)) {
        style.options.shape = ButtonShape::kRect;
        style.options.strokeColor = {old.strokeColor};
        style.options.strokeWidth = kOutlineWidth;
    }
    return style;
}

// A position places the rectangle's centre, so half its size brings the top left corner to the
// origin: one of 200 by 100 goes to (100, 50).
void putCornerOnOrigin(engine::DisplayObject& rect) {
    rect.setPosition({rect.width() / 2, rect.height() / 2});
}

}  // namespace

// The context is held by reference and read again in later calls, so it must outlive this factory.
WFStyleV1::WFStyleV1(const Context& context) : WFStyle(context), context_(context) {}

const StyleSheet* WFStyleV1::defaultStyleSheet() {
    // Fetched again at each call, so a change to the current factory's sheet is picked up by the
    // next lookup.
    configWFStyle = context_.style.configWFStyle;
    return WFStyle::defaultStyleSheet();
}

// The base goes first and may throw an error of its own. If it returns, this throws in any case,
// so a builder never goes on without the kind. The message shows the default sheet's address, or
// "nil" when there is none.
void WFStyleV1::rejectMissingKind(const StyleSheetRef& styleSheet, std::string_view kind) {
    WFStyle::rejectMissingKind(styleSheet, kind);
    const void* sheet = defaultStyleSheet();
    throw engine::Error(
        fmt::format("ERROR : WFStyle : getStyleSheet - default style sheet {} has the value nil in the field \"{}\", "
                    "expected a table instead",
                    sheet ? fmt::format("{}", sheet) : "nil", kind));
}

std::shared_ptr<ShadowText> WFStyleV1::newMultilineText(TextParams params) {
    params.align = engine::TextAlign::kLeft;
    return WFStyle::newMultilineText(params);
}

std::shared_ptr<UpdatableText> WFStyleV1::newUpdatableText(TextParams params) {
    params.align = engine::TextAlign::kLeft;
    return WFStyle::newUpdatableText(params);
}

std::shared_ptr<engine::DisplayObject> WFStyleV1::newImage(const ImageSource& source) {
    const std::optional<ImageRecord>& image = source.record;
    // Only a record can be turned away here; a source without one goes straight on. A record with
    // a sheet passes without its size being asked for.
    if (image && std::holds_alternative<std::monostate>(image->sheet) && !getImageSize(*image)) return nullptr;
    return newImageFrom(source);
}

// Being an override, this also receives calls made through the base. Each axis is judged by
// itself: 3 horizontal tiles with no width give an x scale of 0, while 3 with a width of 60 keep
// the scale that the base chose.
std::shared_ptr<TiledImage> WFStyleV1::newTiledImage(const TiledImageParams& params) {
    auto image = WFStyle::newTiledImage(params);
    if (params.tiling.constrainScale) return image;
    engine::DisplayObject& tiles = image->child(0);
    if (params.tiling.horizontalTiles > 0 && params.width <= 0) tiles.xScale = 0;
    if (params.tiling.verticalTiles > 0 && params.height <= 0) tiles.yScale = 0;
    return image;
}

std::shared_ptr<engine::Rect> WFStyleV1::newGradient(const GradientParamsV1& params) {
    auto gradient = WFStyle::newGradient({params.style, params.width, params.height, params.styleSheet});
    putCornerOnOrigin(*gradient);
    return gradient;
}

std::shared_ptr<engine::DisplayObject> WFStyleV1::newBackground(const BackgroundParams& params) {
    // Resolved here because the placement below depends on what the style holds. The record found
    // is then passed on, so the base works from the same style.
    const auto style = resolve(params.style, params.styleSheet, kBackgroundStyles, "newBackground");
    auto background = WFStyle::newBackground({*style, params.width, params.height, params.styleSheet});
    // With neither tiles nor an image the result is a plain coloured rectangle, the one sort that
    // is moved. The base may also return null, which is passed on.
    if (background && !style->tiled && !style->image) putCornerOnOrigin(*background);
    return background;
}

std::shared_ptr<engine::Group> WFStyleV1::newBorder(const BorderParams& params) {
    auto border = WFStyle::newBorder(params);
    border->anchorChildren = true;
    return border;
}

std::shared_ptr<Box> WFStyleV1::newBox(const BoxParams& params) {
    auto box = WFStyle::newBox(params);
    // Judged by the finished box, so the check comes after the build.
    if (!box->background) throw engine::Error("ERROR : WFStyle : newBox - the style gives no background and no color");
    if (box->border) box->border->anchorChildren = true;
    return box;
}

std::shared_ptr<Header> WFStyleV1::newHeader(const HeaderParams& params) {
    const auto header = WFStyle::newHeader(params);
    // The cast is unchecked: it relies on the base having built the label as a ShadowText.
    return pinned(*header, header->background.shared_from_this(),
                  std::static_pointer_cast<ShadowText>(header->label.shared_from_this()));
}

std::shared_ptr<PageMarker> WFStyleV1::newPageMarker(const PageMarkerParams& params) {
    const auto row = WFStyle::newPageMarker(params);
    std::vector<std::shared_ptr<engine::DisplayObject>> pages;
    for (engine::DisplayObject* marker : row->markers()) pages.push_back(marker->shared_from_this());
    // The offsets are given again because the rebuilt row is constructed anew; the markers keep
    // their order.
    return pinned(*row, pages, row->currentMarker().shared_from_this(), engine::Vec2{params.xOffset, params.yOffset});
}

std::shared_ptr<Holder> WFStyleV1::newHolder(const HolderParams& params) {
    auto holder = WFStyle::newHolder(params);
    holder->anchorChildren = false;
    return holder;
}

std::shared_ptr<WFScrollList> WFStyleV1::newTableView(TableViewParams params) {
    ScrollListParams& list = params.list;
    // With the caller's four borders cleared, the style's are the ones left to use. The parameters
    // are a copy, so the caller's list is unchanged.
    list.leftBorder = list.rightBorder = list.topBorder = list.bottomBorder = std::nullopt;
    return WFStyle::newTableView(params);
}

std::shared_ptr<LevelBar> WFStyleV1::newLevelBar(const LevelBarParams& params) {
    LevelBarParams empty = params;
    // An initial 40 percent is not built in: the bar is made at 0 and then sent to 40 with a time
    // factor of 0.
    empty.initialPercent = 0;
    auto bar = WFStyle::newLevelBar(context_.audio, empty);
    bar->setPercentComplete({.percent = params.initialPercent, .timeFactor = 0ms});
    return bar;
}

ButtonOptionsV1 WFStyleV1::getButtonParamsForStyle(const StyleRef<ButtonStyleV1>& style,
                                                   const StyleSheetRef& styleSheet) {
    const auto record = resolve(style, styleSheet, kButtonStylesV1, "getButtonParamsForStyle");
    return {buttonOptions(currentFormOf(*record)), record->labelReferencePoint};
}

// Leaves out `onReleaseOutside` and the position, which newButton fills in itself and state
// buttons do not use. A field added to the parameters for both sorts of button belongs here.
ButtonOptionsV1 WFStyleV1::optionsFor(const ButtonParamsV1& params) {
    ButtonOptionsV1 options = getButtonParamsForStyle(params.style, params.styleSheet);
    options.id = params.id;
    options.label = params.label;
    options.labelWidth = params.labelWidth;
    options.labelHeight = params.labelHeight;
    options.onPress = params.onPress;
    options.onRelease = params.onRelease;
    options.onDrag = params.onDrag;
    options.onEvent = params.onEvent;
    return options;
}

std::shared_ptr<Button> WFStyleV1::newButton(const ButtonParamsV1& params) {
    ButtonOptionsV1 options = optionsFor(params);
    options.onReleaseOutside = params.onReleaseOutside;
    // Only an absent coordinate means the centre; an explicit 0 stays 0.
    options.x = params.x.value_or(context_.screen.centerX);
    options.y = params.y.value_or(context_.screen.centerY);
    auto button = std::make_shared<Pinned<Button>>(context_.runtime, options);
    // To its picture or rectangle: the label may stick out.
    button->pinTo(button->child(0).boundsInParent());
    // Applied to the finished label, because the reference point is an addition of ButtonOptionsV1
    // and not part of ButtonOptions.
    button->labelText()->setAnchor(options.labelReferencePoint);
    return button;
}

std::shared_ptr<StateButton<std::string>> WFStyleV1::newStateButton(const StateButtonParamsV1& params) {
    std::vector<std::string> keys;
    std::vector<ButtonOptions> states;
    for (const ButtonParamsV1& state : params.states) {
        keys.push_back(state.state);
        // Keys and states must stay in step, one of each per entry. Storing the options as plain
        // ButtonOptions cuts off the label's reference point.
        states.push_back(optionsFor(state));
    }
    auto button = std::make_shared<StateButton<std::string>>(context_.runtime, std::move(keys), std::move(states));
    // With states "off" and "on", the number 2 and the text "on" choose the same one.
    if (const int* index = std::get_if<int>(&params.initialState)) {
        button->setStateIndex(*index);
    } else {
        button->setState(std::get<std::string>(params.initialState));
    }
    // Unlike newButton, this does not fall back on the screen's centre: coordinates that are not
    // set are 0.
    button->setPosition({params.x, params.y});
    return button;
}

}  // namespace wfkit
