/// Free scrolling: the content follows the finger, glides on after a release or a move, and never passes its ends.
#pragma once

#include "wfkit/WFWidget/ScrollPages/Controllers/ScrollPagesController.h"

namespace wfkit {

class LineMosaicScroll;

struct LineMosaicScrollConfig {
    /// The window's extent on the scroll axis.
    double scrollSize = 0;
    /// The scroll position at the first start.
    std::optional<double> startPosition;
    /// Called in every frame, except those in which a drag or a move stands still.
    Callback<LineMosaicScroll&, ScrollProgress> onEnterFrame;
};

class LineMosaicScroll final : public ScrollPagesController {
public:
    using Config = LineMosaicScrollConfig;

    LineMosaicScroll(const CoreContext& context, engine::Group& scrollPages, LineMosaic& model, Config config);

    /// Jumps there and stops a glide. A dead scroller applies its bounds and changes its pages only when it starts.
    void setScrollPosition(double position);
    using ScrollPagesController::moveToPosition;

private:
    void onStart() override;
    void enterFrame() override;
    void onDragBegan() override { setScrollPosition(getScrollPosition()); }

    const Config config_;
    /// In units a frame.
    double vel_ = 0;
    /// The target of the previous frame, before the bounds were applied.
    double oldPos_ = 0;
};

}  // namespace wfkit
