#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {

std::shared_ptr<ScrollView> WFStyle::newScrollView(const ScrollViewParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kScrollViewStyles, "newScrollView");
    const double left = params.left.value_or(screen_.screenLeft);
    const double top = params.top.value_or(screen_.screenTop);
    const engine::Bounds frame{left, top, left + params.width.value_or(screen_.screenWidth),
                               top + params.height.value_or(screen_.screenHeight)};
    return std::make_shared<ScrollView>(runtime_, frame, *style, params.scrollWidth, params.scrollHeight);
}

std::shared_ptr<PageMarker> WFStyle::newPageMarker(const PageMarkerParams& params) {
    constexpr std::string_view kFailure = "ERROR : WFStyle : newPageMarker - Cant find page marker image";
    const auto style = resolve(params.style, params.styleSheet, kPageMarkerStyles, "newPageMarker");
    std::vector<std::shared_ptr<engine::DisplayObject>> pages;
    for (int page = 0; page < params.pageNumber; ++page) pages.push_back(requireImage(style->defaultImage, kFailure));
    auto marker = std::make_shared<PageMarker>(runtime_, pages, requireImage(style->overImage, kFailure),
                                               engine::Vec2{params.xOffset, params.yOffset});
    marker->setPosition({params.x.value_or(screen_.centerX), params.y.value_or(screen_.screenBottom)});
    return marker;
}

std::shared_ptr<const CellStyle> WFStyle::getCellStyle(const StyleRef<CellStyle>& style,
                                                       const StyleSheetRef& styleSheet) {
    return resolve(style, styleSheet, kCellStyles, "getCellStyle");
}

}  // namespace wfkit
