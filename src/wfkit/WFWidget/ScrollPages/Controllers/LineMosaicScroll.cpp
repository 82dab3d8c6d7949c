/*
 * Makes the content follow targets, and lets it glide on when they stop. Each frame takes `toPos_`
 * once; during a drag or a move its change sets `vel_`, and afterwards a fading `vel_` carries the
 * content on. Offsets are negative scroll positions, so 100 forward is -100.
 */
#include "wfkit/WFWidget/ScrollPages/Controllers/LineMosaicScroll.h"

#include <algorithm>
#include <cmath>

namespace wfkit {
namespace {

/// The share of its speed that a glide keeps from one frame to the next.
constexpr double kFriction = 0.92;
/// In units a frame.
constexpr double kStoppingSpeed = 1.6;

}  // namespace

LineMosaicScroll::LineMosaicScroll(const CoreContext& context, engine::Group& scrollPages, LineMosaic& model,
                                   Config config)
    : ScrollPagesController(context, scrollPages, model, config.scrollSize), config_(std::move(config)) {
    if (config_.startPosition) toPos_ = -*config_.startPosition;
}

void LineMosaicScroll::setScrollPosition(double position) {
    toPos_ = oldPos_ = -position;
    vel_ = 0;
    setOffset(-position);
    if (!gameObject_isDead()) enterFrame();
}

void LineMosaicScroll::onStart() {
    ScrollPagesController::onStart();
    vel_ = 0;
    oldPos_ = toPos_.value_or(offset());
    enterFrame();
}

void LineMosaicScroll::enterFrame() {
    std::optional<double> target = std::exchange(toPos_, std::nullopt);
    if (isDragging() || animatingContent()) {
        if (!target) return;
        vel_ = *target - oldPos_;
    } else {
        // A speed of 10 goes on as 9.2, while one of 1.6 or less ends the glide.
        vel_ = std::abs(vel_) > kStoppingSpeed ? vel_ * kFriction : 0;
        if (!target) target = offset() + vel_;
    }
    oldPos_ = *target;

    // With 500 of content in a window of 300 the offset stays within -200 and 0; shorter content
    // is held at 0.
    setOffset(std::clamp(*target, std::min(0.0, -progress().totalPosition), 0.0));
    refreshPages();
    if (!hasExpired()) config_.onEnterFrame(*this, progress());
}

}  // namespace wfkit
