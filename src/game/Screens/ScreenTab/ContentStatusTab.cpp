/*
 * Shows three pages of totals in a horizontal list behind a mask, with an arrow on either side.
 * Turning a page, by arrow or by touch, merely asks the list to move its focus. The focus event
 * then comes back through the page to onPageFocused, which records the page and sets the arrows.
 * Pages are counted from 1 throughout, the table behind them from 0.
 */
#include "game/Screens/ScreenTab/ContentStatusTab.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/display/Texture.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/ScreenTab/CellStatusInfo.h"
#include "game/Screens/ScreenTab/LevelInfoDisplay.h"
#include "game/Screens/ScreenTab/ScreenTabStyles.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {

using namespace ScreenTabStyles;

namespace {

struct Page {
    const char* title;
    int numberOfDays;
};

// In the order of the list. Both the number of pages and the point where the next arrow disappears
// follow from this table.
constexpr Page kPages[] = {{"LAST DAY", 1}, {"LAST WEEK", 7}, {"LAST MONTH", 30}};
constexpr int kPageCount = std::ssize(kPages);
constexpr double kArrowFromCenter = 176;

}  // namespace

// The arrows are created before the list, because a page that gets the focus sets their
// visibility.
ContentStatusTab::ContentStatusTab(const GameContext& context, const TabParams& tabParams)
    : TabContent(context, tabParams),
      pagesWindow_(add<Group>()),
      previousArrow_(addArrow(-1)),
      nextArrow_(addArrow(1)) {
    gameObject_insert(add<LevelInfoDisplay>(context));

    pagesWindow_.setPosition(CellStatusInfo::kPlaceInTab);
    pagesWindow_.setMask(engine::Mask{
        .texture = runtime().textures().load(std::string(tabResourcesFolder) + "statusmask.png"), .y = -10});
    // The callback may run while the list is still being built, so newPage uses pageList_ just
    // inside its touch handler and not directly.
    pageList_ = pagesWindow_.insert(
        context.style.newTableView({.style = tableView::Horizontal,
                                    .x = 0,
                                    .y = 0,
                                    .list = {.numItems = kPageCount,
                                             .itemCallback = [this](int index, int) { return newPage(index); },
                                             .disableLazy = true}}));
}

engine::DisplayObject& ContentStatusTab::addArrow(int side) {
    auto& arrow = insert(context_.style.newButton({.style = button::NextArrow,
                                                   .onRelease = [this, side] { turnPage(side); },
                                                   .id = side > 0 ? "btNextPage" : "btPreviousPage"}));
    // The side serves as sign twice: -1 puts the arrow 176 to the left of the centre and, as
    // xScale below, mirrors the picture that points right.
    arrow.setPosition(CellStatusInfo::kPlaceInTab + engine::Vec2{side * kArrowFromCenter, 0});
    arrow.xScale = side;
    return arrow;
}

std::shared_ptr<engine::DisplayObject> ContentStatusTab::newPage(int index) {
    // Page 2 reads entry 1, the week with its 7 days.
    const auto& [title, numberOfDays] = kPages[index - 1];
    const DayStatistics totals =
        GameManager::calculateStatisticsData(context_.gameManager.getStatisticsForNumberOfDays(numberOfDays));

    const auto page = std::make_shared<CellStatusInfo>(context_, totals, title, text::CellTitle);
    // Lifting the finger on a page that is partly in view brings it into focus.
    page->on(engine::kTouch, *this, [this, index](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::kEnded) pageList_->focusOnItem(index);
    });
    // Listening here rather than in turnPage keeps the arrows right however the focus came to
    // move.
    page->on(wfkit::kFocus, *this, [this, index](const wfkit::FocusEvent& focus) {
        if (focus.phase == wfkit::FocusEvent::Phase::kGot) onPageFocused(index);
    });
    return page;
}

void ContentStatusTab::onPageFocused(int index) {
    focusedPage_ = index;
    // The first page has nothing before it and the last nothing after it, so the arrow on that
    // side goes.
    previousArrow_.isVisible = index > 1;
    nextArrow_.isVisible = index < kPageCount;
}

void ContentStatusTab::turnPage(int side) {
    context_.audio.playSound(kSFXGenericButton2);
    // The clamp keeps the request within the list: from page 3 a step of 1 gives 4, which becomes
    // 3 again. focusedPage_ is left alone until the focus event arrives.
    pageList_->focusOnItem(std::clamp(focusedPage_ + side, 1, kPageCount), true);
}

}  // namespace game
