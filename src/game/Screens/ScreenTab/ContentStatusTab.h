/// The records: the level display over three pages of totals, for the last day, week and month. A page shows zeros
/// until all of its days have been played.
#pragma once

#include "game/Screens/ScreenTab/TabContent.h"

namespace wfkit {
class WFScrollList;
}

namespace game {

class ContentStatusTab final : public TabContent {
public:
    ContentStatusTab(const GameContext& context, const TabParams& tabParams);

    /// From 1.
    int focusedPage() const { return focusedPage_; }

private:
    /// `side` is -1 for the previous page and 1 for the next.
    engine::DisplayObject& addArrow(int side);
    std::shared_ptr<engine::DisplayObject> newPage(int index);
    void onPageFocused(int index);
    void turnPage(int side);

    engine::Group& pagesWindow_;
    engine::DisplayObject& previousArrow_;
    engine::DisplayObject& nextArrow_;
    engine::Handle<wfkit::WFScrollList> pageList_;
    int focusedPage_ = 1;
};

}  // namespace game
