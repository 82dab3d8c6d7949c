/// Page snapping: the content follows the finger, and then moves until the focused page's leading edge lies at the
/// start of the window. A long drag first moves the focus by one page. No touch is taken during a snap.
#pragma once

#include "wfkit/Context.h"
#include "wfkit/Presentation/SoundInfo.h"
#include "wfkit/WFWidget/ScrollPages/Controllers/ScrollPagesController.h"

namespace wfkit {

class LineSnapScroll;

struct LineSnapScrollConfig {
    /// The window's extent on the scroll axis.
    double scrollSize = 0;
    int focusedIndex = 1;
    std::optional<SoundInfo> snapSound;
    /// Called in the frames in which a drag or a snap places the content.
    Callback<LineSnapScroll&, ScrollProgress> onEnterFrame;
};

class LineSnapScroll final : public ScrollPagesController {
public:
    using Config = LineSnapScrollConfig;

    LineSnapScroll(const Context& context, engine::Group& scrollPages, LineMosaic& model, Config config);

    /// From 1, which it also is when there are no pages.
    int focusedIndex() const { return focusedIndex_; }
    /// True from a change of position or focus until a snap has completed.
    bool dirtyPosition() const { return dirtyPosition_; }

    /// The index is held within the pages. The snap follows as soon as the content is neither dragged nor snapping.
    void focusOnItem(int index);
    void snap();

private:
    void onStart() override;
    void onStop() override;
    void enterFrame() override;
    bool takesTouches() const override { return !animatingContent(); }
    void onDragReleased(double distance) override;
    void onDragEnded() override { toPos_.reset(); }
    void onPagesRemoved() override { focusOnItem(focusedIndex_); }

    int withinPages(int index) const;
    /// Holds the focus within the pages, and gives the content offset that shows it.
    double aimAtFocus();
    void place(double offset);

    WFAudio& audio_;
    const Config config_;
    int focusedIndex_;
    bool needsSnap_ = false;
    bool dirtyPosition_ = false;
};

}  // namespace wfkit
