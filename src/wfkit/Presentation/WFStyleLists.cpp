/*
 * Builds scroll views, table views and page markers by joining a style with the caller's
 * parameters and taking missing positions from the screen. For a table the style fills in a copy
 * of the list parameters, and its orientation picks the kind of list to build. The mask is
 * adjusted afterwards, since it belongs to the finished view.
 */
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {

std::shared_ptr<ScrollView> WFStyle::newScrollView(const ScrollViewParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kScrollViewStyles, "newScrollView");
    const double left = params.left.value_or(context_.screen.screenLeft);
    const double top = params.top.value_or(context_.screen.screenTop);
    // The frame is given by its edges, not its size: left 20 and width 100 make the right edge
    // 120.
    const engine::Bounds frame{left, top, left + params.width.value_or(context_.screen.screenWidth),
                               top + params.height.value_or(context_.screen.screenHeight)};
    return std::make_shared<ScrollView>(context_.runtime, frame, *style, params.scrollWidth, params.scrollHeight);
}

std::shared_ptr<WFScrollList> WFStyle::newTableView(const TableViewParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kTableViewStyles, "newTableView");
    // A copy, so the caller's parameters stay as they were.
    ScrollListParams list = params.list;
    list.centerX = params.x.value_or(context_.screen.centerX);
    list.centerY = params.y.value_or(context_.screen.centerY);
    // From here to the header offsets the style replaces whatever the caller's list held; for the
    // borders further down the caller's value wins.
    list.scrollMaskFile = style->mask;
    list.xOffset = style->xOffset;
    list.yOffset = style->yOffset;
    list.headerPreviousOffSet = style->headerPreviousOffSet;
    list.headerNextOffSet = style->headerNextOffSet;
    // Either side can disable focus, and neither can turn it back on.
    list.disableFocus |= style->disableFocus;
    if (!list.leftBorder) list.leftBorder = style->leftBorder;
    if (!list.rightBorder) list.rightBorder = style->rightBorder;
    if (!list.topBorder) list.topBorder = style->topBorder;
    if (!list.bottomBorder) list.bottomBorder = style->bottomBorder;

    auto view = style->orientation == TableViewStyle::Orientation::kHorizontal
                    ? WFScrollList::newHorizontalScrollList(context_, std::move(list))
                    : WFScrollList::newVerticalScrollList(context_, std::move(list));
    // A view may have no mask. Each axis keeps its present position unless the style sets one.
    if (engine::Mask* mask = view->mask()) {
        mask->x = style->maskX.value_or(mask->x);
        mask->y = style->maskY.value_or(mask->y);
    }
    return view;
}

std::shared_ptr<PageMarker> WFStyle::newPageMarker(const PageMarkerParams& params) {
    constexpr std::string_view kFailure = "ERROR : WFStyle : newPageMarker - Cant find page marker image";
    const auto style = resolve(params.style, params.styleSheet, kPageMarkerStyles, "newPageMarker");
    std::vector<std::shared_ptr<engine::DisplayObject>> pages;
    // Makes a separate picture for each page. A page count of 0 leaves the list empty, yet the
    // over image is still required.
    for (int page = 0; page < params.pageNumber; ++page) pages.push_back(requireImage(style->defaultImage, kFailure));
    auto marker = std::make_shared<PageMarker>(context_.runtime, pages, requireImage(style->overImage, kFailure),
                                               engine::Vec2{params.xOffset, params.yOffset});
    marker->setPosition({params.x.value_or(context_.screen.centerX), params.y.value_or(context_.screen.screenBottom)});
    return marker;
}

std::shared_ptr<const CellStyle> WFStyle::getCellStyle(const StyleRef<CellStyle>& style,
                                                       const StyleSheetRef& styleSheet) {
    return resolve(style, styleSheet, kCellStyles, "getCellStyle");
}

}  // namespace wfkit
