#include "game/Screens/ScreenTab/ContentBoostsTab.h"

#include <cmath>

#include "game/Screens/ScreenTab/CellBoostItem.h"
#include "game/Utils/InfoBalloon.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

constexpr double kHeaderY = -66;
/// Makes room for the title between the two bolts.
constexpr double kHeaderScale = 1.16;
/// From one cell to the next, going outwards.
constexpr engine::Vec2 kCellStep{65, -25};
/// Where the two arms of the arc would meet.
constexpr double kArcBottom = 55;

}  // namespace

ContentBoostsTab::ContentBoostsTab(const GameContext& context, const TabParams& tabParams)
    : TabContent(context, tabParams) {
    using namespace ScreenTabStyles;
    auto& header = insert(context.style.newImage({boostsImageSheet, "header"}));
    header.y = kHeaderY;
    header.setScale(kHeaderScale);
    insert(context.style.newText({.style = text::BoostsTabTitle, .label = "CHOOSE YOUR BOOSTS!", .y = kHeaderY - 5}));

    const auto boosts = ScreenTabData::boostsItems();
    double fromMiddle = (1 - static_cast<double>(boosts.size())) / 2;
    for (const BoostParams& boost : boosts) {
        auto& cell = add<CellBoostItem>(context, boost, fromMiddle > 0);
        cell.setPosition({kCellStep.x * fromMiddle, kArcBottom + kCellStep.y * std::abs(fromMiddle)});
        if (!newUnlock_ && cell.isNewUnlock()) newUnlock_ = boost.boost;
        fromMiddle += 1;
    }

    gameObject_insert(add<InfoBalloon>(context));
}

}  // namespace game
