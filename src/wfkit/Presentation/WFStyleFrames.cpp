/*
 * Builds borders, boxes, headers and holders from their styles. Each is laid out around its own
 * origin and then moved as a whole to the caller's position or a default place on the screen. A
 * border is put together from up to eight parts, each sized, made, scaled, measured and placed in
 * that order, since the place depends on the size shown. A box puts a background inside its insets
 * and a border around its full size.
 */
#include <cmath>

#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/RequireObject.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

/// Where a part lies along one axis of a border.
enum class Side { kStart, kAlong, kEnd };

// Pairs a member of BorderStyle with its place in the frame, so one loop in newBorder can treat
// edges and corners alike.
struct BorderSlot {
    BorderPart BorderStyle::*part;
    Side horizontal;
    Side vertical;
};

/// In drawing order: the corners cover the edges.
constexpr BorderSlot kBorderSlots[] = {
    {&BorderStyle::topBorder, Side::kAlong, Side::kStart},
    {&BorderStyle::bottomBorder, Side::kAlong, Side::kEnd},
    {&BorderStyle::leftBorder, Side::kStart, Side::kAlong},
    {&BorderStyle::rightBorder, Side::kEnd, Side::kAlong},
    {&BorderStyle::topLeftCorner, Side::kStart, Side::kStart},
    {&BorderStyle::topRightCorner, Side::kEnd, Side::kStart},
    {&BorderStyle::bottomRightCorner, Side::kEnd, Side::kEnd},
    {&BorderStyle::bottomLeftCorner, Side::kStart, Side::kEnd},
};

/// The centre of something `extent` long that lies against one end of `span`. An edge goes to the end that has an
/// inset, and stays in the middle without any.
double centerOnAxis(Side side, double span, double extent, double insetStart, double insetEnd) {
    // The distance from the middle of the span to the middle of the thing when it lies flush with
    // an end. Span 100 and extent 20 give 40, so an inset of 5 puts it at -35 at the start or 35
    // at the end.
    const double reach = (span - extent) / 2;
    // When an edge has both insets the start decides, which is also right for the end if the edge
    // fills the space between: span 100, insets 10 and 20 and length 70 give 10 - 15 = -5, the
    // middle of that space.
    if (side == Side::kStart || (side == Side::kAlong && insetStart != 0)) return insetStart - reach;
    if (side == Side::kEnd || insetEnd != 0) return reach - insetEnd;
    return 0;
}

engine::Vec2 borderPartPosition(const BorderSlot& slot, const BorderPart& part, engine::Size image,
                                engine::Size frame) {
    // Along its own direction an edge is placed by its requested length, not by the measured
    // image. That length is read without a check, so newBorder must have filled it in before.
    const bool runsAcross = slot.horizontal == Side::kAlong;
    const bool runsDown = slot.vertical == Side::kAlong;
    // An edge always touches its own side: only the insets along it count.
    return {runsDown ? centerOnAxis(slot.horizontal, frame.width, image.width, 0, 0)
                     : centerOnAxis(slot.horizontal, frame.width, runsAcross ? *part.width : image.width,
                                    part.insetLeft, part.insetRight),
            runsAcross ? centerOnAxis(slot.vertical, frame.height, image.height, 0, 0)
                       : centerOnAxis(slot.vertical, frame.height, runsDown ? *part.height : image.height,
                                      part.insetTop, part.insetBottom)};
}

void stretch(engine::DisplayObject& image, std::optional<double> width, std::optional<double> height) {
    // Quarter turns are counted: 90 gives 1 and 180 gives 2. The test is against 0 because -90
    // gives a remainder of -1, not 1.
    const bool isOnItsSide = std::lround(image.rotation / 90) % 2 != 0;
    // Measured once, before either scale changes, so both ratios below start from the same size.
    const engine::Size shown = image.boundsInParent().size();
    // On its side, the picture's own y axis runs across the parent, so the width is set through
    // yScale. The ratio multiplies the present scale: shown 50 wide and wanted 200 wide, it grows
    // fourfold.
    if (width) (isOnItsSide ? image.yScale : image.xScale) *= *width / shown.width;
    if (height) (isOnItsSide ? image.xScale : image.yScale) *= *height / shown.height;
}

template <class Style>
engine::Size frameSize(const FrameParams<Style>& params, const WFScreenDimensions& screen) {
    return {params.width.value_or(screen.screenWidth), params.height.value_or(screen.screenHeight)};
}

/// The label of a header or a holder.
template <class Style>
TextParams panelLabel(const Style& style, const std::string& label, engine::TextAlign align, engine::Vec2 anchor) {
    // A style that names no text style gets number 1.
    return {.style = style.text ? style.text : 1,
            .label = label,
            .x = style.xOffset,
            .y = style.yOffset,
            .width = style.textWidth,
            .height = style.textHeight,
            .align = align,
            .anchor = anchor,
            .shadowStyle = style.shadowText,
            .shadowOffset = style.shadowOffset};
}

}  // namespace

std::shared_ptr<engine::DisplayObject> WFStyle::newBorderPart(const BorderPart& part) {
    const auto build = [&]() -> std::shared_ptr<engine::DisplayObject> {
        if (!part.tiled) return newImageFrom(part.image);
        return newTiledImage({part.image, part.width.value_or(0), part.height.value_or(0), part.tiling});
    };
    auto image = requireObject(build, "ERROR : WFStyle : newBorder - cant find border image");
    // A tiled part was already given its size when it was made, so only a single picture is
    // stretched.
    if (part.scaled && !part.tiled) stretch(*image, part.width, part.height);
    // Comes on top of the stretching: an upright part stretched to 200 with an xScale of 0.5 ends
    // up 100 wide.
    image->xScale *= part.xScale;
    image->yScale *= part.yScale;
    return image;
}

std::shared_ptr<engine::Group> WFStyle::newBorder(const BorderParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kBorderStyles, "newBorder");
    const engine::Size size = frameSize(params, context_.screen);
    auto border = std::make_shared<engine::Group>(context_.runtime);
    border->add<engine::Rect>(size).isVisible = false;
    for (const BorderSlot& slot : kBorderSlots) {
        // A copy, because the lengths worked out below hold for this frame only and must not reach
        // the style.
        BorderPart part = (*style).*slot.part;
        if (!part.image) continue;
        // An edge without a length fills the side between its insets: 320 with insets of 10 and 10
        // gives 300. Both the making and the placing of the part read this value.
        if (slot.horizontal == Side::kAlong && !part.width) part.width = size.width - part.insetLeft - part.insetRight;
        if (slot.vertical == Side::kAlong && !part.height) part.height = size.height - part.insetTop - part.insetBottom;
        engine::DisplayObject& image = border->insert(newBorderPart(part));
        // The bounds are taken after scaling and rotation, so the part is placed by the size it
        // really shows.
        image.setPosition(borderPartPosition(slot, part, image.boundsInParent().size(), size));
    }
    border->setPosition({params.x.value_or(context_.screen.centerX), params.y.value_or(context_.screen.centerY)});
    return border;
}

std::shared_ptr<Box> WFStyle::newBox(const BoxParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kBoxStyles, "newBox");
    const engine::Size size = frameSize(params, context_.screen);
    const Insets& inset = style->inset;
    auto box = std::make_shared<Box>(context_.runtime);

    const engine::Size inner{size.width - inset.left - inset.right, size.height - inset.top - inset.bottom};
    std::shared_ptr<engine::DisplayObject> background;
    // A background style wins over a plain colour. With neither, the box has no background.
    if (style->background) {
        background = newBackground({style->background, inner.width, inner.height});
    } else if (style->color) {
        auto rect = std::make_shared<engine::Rect>(context_.runtime, inner);
        rect->fillColor = *style->color;
        background = rect;
    }
    // Checked again because newBackground may return null for a style that describes nothing.
    if (background) {
        // Uneven insets move the middle by half their difference: 30 on the left and 10 on the
        // right shift it 10 to the right.
        background->setPosition({(inset.left - inset.right) / 2, (inset.top - inset.bottom) / 2});
        box->background = box->insert(background);
    }
    // Goes in after the background. The zeros are needed: without them newBorder would use the
    // screen centre, and the box's own position would be added to that.
    if (style->border) box->border = box->insert(newBorder({style->border, 0, 0, size.width, size.height}));
    box->setPosition({params.x.value_or(context_.screen.centerX), params.y.value_or(context_.screen.centerY)});
    return box;
}

std::shared_ptr<Header> WFStyle::newHeader(const HeaderParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kHeaderStyles, "newHeader");
    const auto build = [&]() -> std::shared_ptr<engine::DisplayObject> {
        if (!style->tiled) return newImageFrom(style->image);
        // The requested width and height, or else the style's, count for a tiled header only; a
        // single picture is made without them.
        return newTiledImage(
            {style->image, params.width.value_or(style->width), params.height.value_or(style->height), style->tiling});
    };
    const auto background = requireObject(build, "ERROR : WFStyle : newHeader - Cant find header background image");
    const auto label = newText(panelLabel(*style, params.label, style->textAlign, kCenterAnchor));
    auto header = std::make_shared<Header>(context_.runtime, background, label);
    header->setPosition({params.x.value_or(context_.screen.centerX), params.y.value_or(context_.screen.screenTop)});
    return header;
}

std::shared_ptr<Holder> WFStyle::newHolder(const HolderParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kHolderStyles, "newHolder");
    const auto background = requireImage(style->image, "ERROR : WFStyle : newHolder - Cant find holder background");
    // A builder may hand over a picture that is already placed, so it is brought back to the
    // origin.
    background->setPosition({});
    const auto label = newText(panelLabel(*style, params.label, style->align, style->anchor));
    auto holder = std::make_shared<Holder>(context_.runtime, background, label);
    holder->setPosition({params.x.value_or(context_.screen.screenRight), params.y.value_or(context_.screen.screenTop)});
    return holder;
}

}  // namespace wfkit
