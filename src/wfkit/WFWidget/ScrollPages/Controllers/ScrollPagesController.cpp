/*
 * Turns touches and tweens into content offsets, and moves single pages to where the model lays
 * them out. `onTouch` and the tween of `moveToPosition` write `toPos_`, which the derived class's
 * `enterFrame` takes and applies through `setOffset` and `refreshPages`. The listeners last from
 * `onStart` until the stop, which also ends the drag. Input focus and `drag_` go together:
 * `beginDrag` sets both and `endDrag` gives up both.
 */
#include "wfkit/WFWidget/ScrollPages/Controllers/ScrollPagesController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/display/Shapes.h"
#include "wfkit/Core/WFUtil.h"

namespace wfkit {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;

engine::DisplayObject& addTouchArea(engine::Group& scrollPages, engine::Vec2 extent) {
    auto& area = scrollPages.add<engine::Rect>(engine::Size{extent.x, extent.y});
    // Half the extent makes the area cover 0 to `extent`: one of 320 by 480 has its centre at 160,
    // 240.
    area.setPosition(extent / 2);
    area.isVisible = false;
    area.isHitTestable = true;
    area.toBack();
    return area;
}

}  // namespace

ScrollPagesController::ScrollPagesController(const CoreContext& context, engine::Group& scrollPages, LineMosaic& model,
                                             double scrollSize)
    : WFGameObject(context),
      runtime_(context.runtime),
      model_(model),
      scrollSize_(scrollSize),
      touchArea_(addTouchArea(scrollPages, model.fromAxes({model.config().maxLimitedSize, scrollSize}))) {}

// The model gives the line's centre, from which half the page's own size is taken: a page of 100
// in a line centred at 150 begins at 100. An index outside the list throws.
PagePosition ScrollPagesController::getPositionOfBuilderInModel(int index) const {
    const PageBuilder& builder = model_.builderAt(index);
    PagePosition position = model_.getTargetPositionForBuilder(builder);
    position.scrollCoord -= model_.toAxes(builder.scrollSize).scrollCoord / 2;
    return position;
}

void ScrollPagesController::transitionAllPagesToTargetPosition(const PageTransitionParams& params) {
    PageBuilders builders = model_.builders();
    if (params.invertedOrder) std::ranges::reverse(builders);
    engine::Millis delay{};
    for (const auto& builder : builders) {
        // Only pages that move use up a step: with steps of 50 ms and the second of three pages in
        // place, the delays are 0 and 50.
        if (transitionPage(*builder, delay, params)) delay += params.delayStep;
    }
    // `delay` is already one step past the last moving page, so this fires a step after that page
    // arrives, or after `transitionTime` when none moves.
    if (params.onComplete) startTimer(delay + params.transitionTime, params.onComplete);
}

void ScrollPagesController::removePages(PageBuilders pageBuilders, PageTransitionParams transitionParams,
                                        std::optional<double> newPagesX, std::optional<double> newPagesY) {
    // Indexes shift with each removal, so each builder is looked up anew. The list is a copy,
    // which lets a caller pass the model's own.
    for (const auto& builder : pageBuilders) {
        if (const auto [index, found] = model_.indexOfBuilder(*builder); found) model_.removeBuilder(index);
    }
    // New pages are built at their targets and then set to the given start, which leaves the
    // transition a way to take them. A missing coordinate keeps the target's.
    for (const auto& builder : model_.loadVisiblePages()) {
        if (auto* page = model_.pageOf(*builder)) {
            page->setPosition({newPagesX.value_or(page->x), newPagesY.value_or(page->y)});
        }
    }
    transitionParams.onComplete = [this, onComplete = transitionParams.onComplete] {
        model_.unloadInvisiblePages();
        onComplete();
    };
    transitionAllPagesToTargetPosition(transitionParams);
    onPagesRemoved();
}

ScrollPagesController::TouchListener ScrollPagesController::newTouchListenerForObjects(TouchListener listener) const {
    return newTouchEventListenerForScrollListObjects(touchArea_, std::move(listener));
}

void ScrollPagesController::onStart() {
    keepUntilStop(touchArea_.on(engine::kTouch, [this](const TouchEvent& event) { return onTouch(event); }));
    keepUntilStop(runtime_.events().on(engine::kEnterFrame, [this] { enterFrame(); }));
}

void ScrollPagesController::onStop() {
    endDrag();
    toPos_.reset();
}

double ScrollPagesController::offset() const {
    return model_.toAxes(model_.content().position()).scrollCoord;
}

void ScrollPagesController::setOffset(double offset) {
    engine::Group& content = model_.content();
    content.setPosition(model_.fromAxes({model_.toAxes(content.position()).limitedCoord, offset}));
}

void ScrollPagesController::refreshPages() {
    model_.unloadInvisiblePages();
    model_.loadVisiblePages();
}

ScrollProgress ScrollPagesController::progress() const {
    return {getScrollPosition(), model_.totalScrollableSize() - scrollSize_};
}

// Also called without a drag, by a snap and by `onStop`, so `onDragEnded` must not count on one.
void ScrollPagesController::endDrag() {
    runtime_.input().releaseFocus(touchArea_);
    drag_.reset();
    onDragEnded();
}

void ScrollPagesController::moveToPosition(ContentMoveParams params) {
    vacateTransition(kContentAnimation);
    const double from = offset();
    toPos_ = from;

    engine::TweenParams tween = std::move(params.transitionParams);
    const engine::Millis travelTime = std::abs(params.pos - from) * params.speed;
    // At 0.5 ms a unit, 100 units are raised from 50 ms to 200, 1000 take 500, and 2000 are cut to
    // 800. A given `time` is not limited.
    tween.time = params.time.value_or(std::min(std::max(travelTime, params.minTime), params.maxTime));
    tween.tracks.push_back({[from] { return from; }, [this](double value) { toPos_ = value; }, params.pos});
    tween.onComplete = std::move(params.onComplete);
    tween.onCancel = std::move(params.onCancel);
    transitionTracks(std::move(tween), kContentAnimation);
}

bool ScrollPagesController::onTouch(const TouchEvent& event) {
    if (!takesTouches()) return false;
    const bool isOtherFinger = drag_ && drag_->touch != event.id;
    // A second finger is consumed without effect while the first still holds the focus.
    if (isOtherFinger && runtime_.input().focus(drag_->touch) == &touchArea_) return true;
    // That drag's touch was taken elsewhere, so its end will not come.
    if (isOtherFinger) drag_.reset();

    if (event.phase == TouchPhase::kBegan) {
        beginDrag(event);
    } else if (event.phase == TouchPhase::kMoved) {
        // A touch that a page hands over arrives in the middle of its movement.
        if (!drag_) beginDrag(event);
        // Measured from the start of the drag, so errors do not add up: begun at offset -100, a
        // finger going from 300 to 260 gives -140. `drag_` is tested again because `onDragBegan`
        // runs code that may end the drag.
        if (drag_) toPos_ = drag_->startPos + distanceDragged(event);
    } else {
        // Comes before `endDrag`, because the distance needs `drag_`.
        if (drag_ && event.phase == TouchPhase::kEnded) onDragReleased(distanceDragged(event));
        endDrag();
    }
    return true;
}

void ScrollPagesController::beginDrag(const TouchEvent& event) {
    runtime_.input().setFocus(touchArea_, event.id);
    // Set before the hook, which may run a frame step that asks `isDragging`.
    drag_ = Drag{event.id, offset(), model_.toAxes(event.position).scrollCoord};
    onDragBegan();
}

double ScrollPagesController::distanceDragged(const TouchEvent& event) const {
    return model_.toAxes(event.position).scrollCoord - drag_->startTouchPos;
}

bool ScrollPagesController::transitionPage(const PageBuilder& builder, engine::Millis delay,
                                           const PageTransitionParams& params) {
    engine::DisplayObject* page = model_.pageOf(builder);
    if (!page) return false;
    // An earlier move would take the page to where it no longer belongs.
    const std::string id = fmt::format("page {}", fmt::ptr(page));
    // Comes before the position test, since a page may be just passing its target while an old
    // move carries it on.
    cancelTransition(id);

    const engine::Vec2 target = model_.fromAxes(model_.getTargetPositionForBuilder(builder));
    if (page->position() == target) return false;
    page->toFront();
    transitionTo(*page,
                 {.x = target.x,
                  .y = target.y,
                  .time = params.transitionTime,
                  .delay = delay,
                  .transition = engine::easing::outQuad,
                  .onStart = [page, callback = params.onStartPageTransition] { callback(*page); },
                  .onComplete = [page, callback = params.onCompletePageTransition] { callback(*page); }},
                 id);
    return true;
}

}  // namespace wfkit
