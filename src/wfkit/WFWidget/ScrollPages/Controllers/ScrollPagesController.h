/// What the controllers of a paged scroller share: the touch area under the pages, the drag, the animation of the
/// content and the moves of single pages. Touches and animations only name a target, which the frame step applies.
///
/// The content offset is the content's coordinate on the scroll axis, negative once it has moved forward; the scroll
/// position is its opposite. A pause holds the animations, while the frame step and the touch area go on.
#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "wfkit/Core/Callback.h"
#include "wfkit/Core/WFGameObject.h"
#include "wfkit/WFWidget/ScrollPages/Models/LineMosaic.h"

namespace wfkit {

struct ScrollProgress {
    double currentPosition = 0;
    /// The last scroll position; negative when the content is shorter than the window.
    double totalPosition = 0;
};

struct ContentMoveParams {
    /// The content offset to reach.
    double pos = 0;
    /// When absent it is the distance times `speed`, held between `minTime` and `maxTime`.
    std::optional<engine::Millis> time;
    engine::Millis minTime = 200ms;
    engine::Millis maxTime = 800ms;
    /// For each unit of distance.
    engine::Millis speed = 0.5ms;
    Callback<> onComplete, onCancel;
    /// Whatever the move does not set itself, such as the easing.
    engine::TweenParams transitionParams;
};

struct PageTransitionParams {
    /// The last page goes first.
    bool invertedOrder = false;
    engine::Millis transitionTime{};
    /// From the start of one page to that of the next.
    engine::Millis delayStep{};
    Callback<engine::DisplayObject&> onStartPageTransition, onCompletePageTransition;
    Callback<> onComplete;
};

class ScrollPagesController : public WFGameObject {
public:
    using TouchListener = std::function<bool(const engine::TouchEvent&)>;

    double getScrollPosition() const { return -offset(); }
    bool animatingContent() const { return hasTransition(kContentAnimation); }
    /// Its `scrollCoord` is the page's leading edge.
    PagePosition getPositionOfBuilderInModel(int index) const;

    /// Moves the loaded pages that are out of place, one after another.
    void transitionAllPagesToTargetPosition(const PageTransitionParams& params);
    /// Removes pages and moves the others up. Those that this brings into the window start from the given x and y,
    /// and those that it pushes out are unloaded at the end.
    void removePages(PageBuilders pageBuilders, PageTransitionParams transitionParams,
                     std::optional<double> newPagesX = {}, std::optional<double> newPagesY = {});
    /// For an object in a page: `listener` has the touch until it becomes a drag, which then scrolls.
    TouchListener newTouchListenerForObjects(TouchListener listener) const;

    /// For the scroller, when it is removed: no listener, timer or tween of the controller runs again.
    void endWithScroller() { expire(); }

protected:
    /// `scrollSize` is the window's extent on the scroll axis.
    ScrollPagesController(const CoreContext& context, engine::Group& scrollPages, LineMosaic& model, double scrollSize);

    void onStart() override;
    void onStop() override;

    virtual void enterFrame() = 0;
    virtual bool takesTouches() const { return true; }
    virtual void onDragBegan() {}
    /// For a finger that was lifted, not for a cancelled touch; `distance` is along the scroll axis.
    virtual void onDragReleased(double /*distance*/) {}
    virtual void onDragEnded() {}
    virtual void onPagesRemoved() {}

    LineMosaic& model() const { return model_; }
    double offset() const;
    void setOffset(double offset);
    /// Unloads the pages that have left the window and loads those that have come into it.
    void refreshPages();
    ScrollProgress progress() const;

    bool isDragging() const { return drag_.has_value(); }
    void endDrag();
    /// Cancels the move that is under way, and then starts.
    void moveToPosition(ContentMoveParams params);

    /// The content offset that the next frame step applies.
    std::optional<double> toPos_;

private:
    static constexpr std::string_view kContentAnimation = "contentAnimation";

    struct Drag {
        engine::TouchId touch = 0;
        double startPos = 0;
        double startTouchPos = 0;
    };

    bool onTouch(const engine::TouchEvent& event);
    void beginDrag(const engine::TouchEvent& event);
    double distanceDragged(const engine::TouchEvent& event) const;
    /// False when the page is not loaded or is in its place.
    bool transitionPage(const PageBuilder& builder, engine::Millis delay, const PageTransitionParams& params);

    engine::Runtime& runtime_;
    LineMosaic& model_;
    const double scrollSize_;
    engine::DisplayObject& touchArea_;
    std::optional<Drag> drag_;
};

}  // namespace wfkit
