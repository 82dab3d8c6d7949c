/*
 * Moves a marker between two points computed once from the bar's size, orientation and insets. A
 * run is a chain of legs: each tween's completion starts the next with one leg fewer, until a stop
 * cancels the transitions and announces the value. Values are not stored but worked out from the
 * marker's position, so moving the marker is what sets them.
 */
#include "wfkit/Presentation/WFPowerBar.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "wfkit/Presentation/FillTravel.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {

using engine::Vec2;

WFPowerBar::WFPowerBar(const Context& context, const PowerBarParams& params)
    : Group(context.runtime),
      tweens_(context.improvedTransitions),
      speed_(params.speed),
      animationTimes_(params.animationTimes) {
    constexpr std::string_view kFailure = "ERROR : WFPowerBar : new - Cant find image";
    engine::require(speed_ > 0, "ERROR : WFPowerBar : new - speed must be above 0");
    const DisplayObject& bar = insert(context.style.requireImage(params.backgroundImage, kFailure));
    marker_ = &insert(context.style.requireImage(params.markerImage, kFailure));

    // Half the travel, measured from the bar's centre. With a travel of 200 down, a centre at 0
    // and insets of 10, the ends lie at -90 and 90.
    const Vec2 reach = fillTravel(bar.boundsInParent().size(), params.orientation) / 2;
    const Insets& inset = params.markerInset;
    initial_ = bar.position() + Vec2{inset.left, inset.top} - reach;
    final_ = bar.position() - Vec2{inset.right, inset.bottom} + reach;
    reset();
}

void WFPowerBar::start(std::optional<int> finalCount, std::optional<double> finalValue) {
    runLeg(animationTimes_, finalCount, finalValue);
    announce(PowerBarEvent::Phase::kStart);
}

// `legsLeft` counts down. With 10 legs and `startWithValue(40, 3)`, `finalCount` is 7: legs 10, 9
// and 8 go out, back and out, then the marker moves to 40 and stops. A `finalCount` that is absent
// or above the legs is never met, and the run goes down to 0.
void WFPowerBar::runLeg(int legsLeft, std::optional<int> finalCount, std::optional<double> finalValue) {
    const bool isEnding = legsLeft == finalCount;
    if (isEnding && finalValue) return animateMarker(getMarkerPositionForValue(*finalValue), [this] { stop(); });
    if (isEnding || legsLeft <= 0) return stop();
    const bool isOutward = (animationTimes_ - legsLeft) % 2 == 0;
    animateMarker(isOutward ? final_ : initial_, [=, this] { runLeg(legsLeft - 1, finalCount, finalValue); });
}

void WFPowerBar::animateMarker(Vec2 target, std::function<void()> onComplete) {
    // Time follows distance, which keeps the speed constant: 180 units at 0.25 take 720 ms.
    const engine::Millis time{(target - marker_->position()).length() / speed_};
    startTransition(
        tweens_.to(*marker_, {.x = target.x, .y = target.y, .time = time, .onComplete = std::move(onComplete)}));
}

void WFPowerBar::stop() {
    cancelAllTransitions();
    announce(PowerBarEvent::Phase::kStop);
}

void WFPowerBar::pause() {
    pauseAllTransitions();
    announce(PowerBarEvent::Phase::kPause);
}

void WFPowerBar::resume() {
    resumeAllTransitions();
    announce(PowerBarEvent::Phase::kResume);
}

double WFPowerBar::getValue() const {
    const Vec2 way = final_ - initial_;
    const Vec2 gone = marker_->position() - initial_;
    // Ends that coincide would make the division below one by zero.
    if (way == Vec2{}) return 0;
    // Projects the marker onto the line between the ends. From -90 to 90, a marker at 0 gives 100
    // * 90 * 180 / 32400 = 50.
    return std::clamp(100 * (gone.x * way.x + gone.y * way.y) / (way.x * way.x + way.y * way.y), 0.0, 100.0);
}

Vec2 WFPowerBar::getMarkerPositionForValue(double value) const {
    return initial_ + (final_ - initial_) * (std::clamp(value, 0.0, 100.0) / 100);
}

void WFPowerBar::announce(PowerBarEvent::Phase phase) {
    runtime().events().dispatch(kPowerBar, {this, phase, getValue()});
}

}  // namespace wfkit
