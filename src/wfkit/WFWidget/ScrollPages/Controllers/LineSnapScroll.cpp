/*
 * Brings the content to rest on one page. Drags and focus changes raise `needsSnap_`; the frame
 * step waits until neither a finger nor a tween holds the content, and then starts the snap. The
 * tween's targets come back through `toPos_`, so drag and snap are placed by the same code.
 */
#include "wfkit/WFWidget/ScrollPages/Controllers/LineSnapScroll.h"

#include <algorithm>
#include <cmath>

#include "wfkit/Presentation/WFAudio.h"

namespace wfkit {
namespace {

/// A drag longer than this turns the page.
constexpr double kTurningDistance = 50;

}  // namespace

LineSnapScroll::LineSnapScroll(const Context& context, engine::Group& scrollPages, LineMosaic& model, Config config)
    : ScrollPagesController(context, scrollPages, model, config.scrollSize),
      audio_(context.audio),
      config_(std::move(config)),
      focusedIndex_(config_.focusedIndex) {}

void LineSnapScroll::focusOnItem(int index) {
    const int held = withinPages(index);
    if (held == focusedIndex_) return;
    focusedIndex_ = held;
    needsSnap_ = dirtyPosition_ = true;
}

void LineSnapScroll::snap() {
    // Lowered first, so that a focus change during the snap can raise it again; `arrive` then
    // leaves `dirtyPosition_` true, and a later frame snaps once more.
    needsSnap_ = false;
    dirtyPosition_ = true;
    endDrag();
    if (config_.snapSound) audio_.playSound(*config_.snapSound);

    const double target = aimAtFocus();
    const auto arrive = [this, target] {
        toPos_.reset();
        dirtyPosition_ = needsSnap_;
        place(target);
    };
    moveToPosition(
        {.pos = target, .onComplete = arrive, .transitionParams = {.transition = engine::easing::inOutSine}});
}

void LineSnapScroll::onStart() {
    ScrollPagesController::onStart();
    needsSnap_ = dirtyPosition_ = false;
    setOffset(aimAtFocus());
    refreshPages();
}

void LineSnapScroll::onStop() {
    ScrollPagesController::onStop();
    needsSnap_ = dirtyPosition_ = false;
}

void LineSnapScroll::enterFrame() {
    if (const auto target = std::exchange(toPos_, std::nullopt)) {
        // Without a tween the target came from a drag, so the content must snap back even if the
        // focus stays.
        if (!animatingContent()) needsSnap_ = dirtyPosition_ = true;
        place(*target);
    }
    if (needsSnap_ && !isDragging() && !animatingContent() && !hasExpired()) snap();
}

void LineSnapScroll::onDragReleased(double distance) {
    // A drag of -60 on page 2 focuses page 3; one of exactly 50 changes nothing.
    if (std::abs(distance) > kTurningDistance) focusOnItem(focusedIndex_ + (distance > 0 ? -1 : 1));
}

int LineSnapScroll::withinPages(int index) const {
    // The inner max keeps the upper limit from falling below 1, as `std::clamp` needs; with four
    // pages, 7 becomes 4.
    return std::clamp(index, 1, std::max(1, model().numBuilders()));
}

double LineSnapScroll::aimAtFocus() {
    focusedIndex_ = withinPages(focusedIndex_);
    return model().builders().empty() ? 0 : -getPositionOfBuilderInModel(focusedIndex_).scrollCoord;
}

void LineSnapScroll::place(double offset) {
    setOffset(offset);
    config_.onEnterFrame(*this, progress());
    refreshPages();
}

}  // namespace wfkit
