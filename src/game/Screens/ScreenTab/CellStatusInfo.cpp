/*
 * Draws three figures side by side from a day's totals, which are turned into text in the
 * constructor and not kept. The profit can change later through setProfit, so its text is the one
 * that is remembered.
 */
#include "game/Screens/ScreenTab/CellStatusInfo.h"

#include <fmt/core.h>

#include "game/GameContext.h"
#include "game/Screens/ScreenTab/ScreenTabStyles.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {

using namespace ScreenTabStyles;

namespace {

// Columns -1, 0 and 1 give x = -108, 0 and 108, which puts the profit box on the cell's origin.
constexpr double kColumnWidth = 108;

std::string money(int amount) {
    return fmt::format("${}", amount);
}

}  // namespace

CellStatusInfo::CellStatusInfo(const GameContext& context, const DayStatistics& totals, const std::string& title,
                               const wfkit::TextStyle& titleStyle)
    : Group(context.runtime), context_(context) {
    insert(context.style.newText({.style = titleStyle, .label = title, .y = -48}));
    addBox("box_sales", -1, money(totals.income));
    profitValue_ = addBox("box_profit", 0, money(totals.profit));
    addBox("box_satisfaction", 1, fmt::format("{}%", totals.satisfactionRate));
}

void CellStatusInfo::setProfit(int profit) {
    profitValue_->setText(money(profit));
}

engine::DisplayObject& CellStatusInfo::addDoubledImage() {
    auto& stamp = insert(context_.style.newImage({tabImageSheet, "doubleprofit"}));
    // Between the headings of its own box and of the next.
    stamp.setPosition({46, -22});
    stamp.setScale(0.6);
    // Returned so that the caller can go on to change or animate it.
    return stamp;
}

wfkit::ShadowText& CellStatusInfo::addBox(const std::string& frame, int column, const std::string& value) {
    auto& box = insert(context_.style.newImage({tabImageSheet, frame}));
    box.x = column * kColumnWidth;
    // The value is a sibling of the box and not its child, so its place is reckoned from the box's
    // x. It goes in after the box.
    return insert(context_.style.newText({.style = text::StatsText, .label = value, .x = box.x + 15, .y = 9}));
}

}  // namespace game
