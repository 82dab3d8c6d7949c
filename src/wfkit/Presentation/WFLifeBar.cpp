/*
 * Splits each change of value into steps, one for each segment, and plays them in sequence.
 * setValue plans the steps, run takes the first and passes the rest on as its completion callback,
 * and animate either writes the targets directly or starts a tween towards them. targetsOf maps an
 * animation kind to the numbers it changes, so the built-in kinds share one path. The labelled bar
 * adds a counter timed from the same travel.
 */
#include "wfkit/Presentation/WFLifeBar.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "wfkit/Core/Format.h"
#include "wfkit/Presentation/FillTravel.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

using engine::Vec2;

constexpr const char* kLifeBarMask = "assets/General/mask_life_bar.png";
constexpr const char* kLabeledBarMask = "assets/General/mask_loading_bar.png";
constexpr engine::Millis kTimeWithoutSpeed = 200ms;
constexpr double kLabelSpeedUp = 1.5;
/// A scale of 0 cannot be inverted.
constexpr double kLeastScale = 0.00001;
constexpr double kLeastOrientation = 0.01;

double scaleAt(double fraction, double orientation, double fullScale) {
    // An axis that the orientation hardly touches keeps its full scale. With orientation {1, 0}, a
    // full scale of 1 and a fraction of 0.25, x gets 0.25 and y stays at 1.
    const double scale = (std::abs(orientation) >= kLeastOrientation ? fraction : 1) * fullScale;
    return scale == 0 ? kLeastScale : scale;
}

engine::Millis timeFor(double distance, double speed) {
    // A distance of 50 at a speed of 0.5 takes 100 ms. The fixed time also covers negative speeds
    // and avoids a division by zero.
    return speed > 0 ? engine::Millis(distance / speed) : kTimeWithoutSpeed;
}

LifeBarParams withMask(LifeBarParams params, const char* fallback) {
    // Only an absent mask gets the fallback; an empty name is kept and means no mask.
    // LabeledLifeBar applies its own default first, so the base constructor finds the mask already
    // set.
    if (!params.mask) params.mask = fallback;
    return params;
}

/// The format of the counter, with the total written into it.
std::string labelPattern(const LifeBarLabelParams& text, double totalValue) {
    std::string total;
    for (const char character : formatText(text.totalLabelFormat, {totalValue})) {
        // The result is used as a format once more when the label prints its value, so a percent
        // sign in the total is doubled. A total of "100%" enters the pattern as "100%%" and is
        // shown as "100%" again.
        total.append(character == '%' ? 2 : 1, character);
    }
    return formatText(text.labelFormat, {text.valueLabelFormat, total});
}

}  // namespace

/// One number that a step changes: where it is kept, its name in a tween, and its target.
struct WFLifeBar::Property {
    double* current;
    std::optional<double> ImprovedTweenParams::*key;
    double target;
};

WFLifeBar::WFLifeBar(const Context& context, LifeBarParams params)
    : Group(context.runtime), tweens_(context.improvedTransitions), params_(withMask(std::move(params), kLifeBarMask)) {
    if (const auto background = context.style.newImageFrom(params_.backgroundImage)) insert(background);
    addFills(context);
    if (const auto foreground = context.style.newImageFrom(params_.foregroundImage)) insert(foreground);

    const Insets& inset = params_.fillInset;
    // addFills must have run, because the last fill is measured here. Its size sets the travel for
    // all segments.
    initial_ =
        Vec2{inset.left, inset.top} - fillTravel(fillImages_.back()->boundsInParent().size(), params_.orientation);
    final_ = {-inset.right, -inset.bottom};
    setPosition({params_.x, params_.y});
    // The derived part does not exist yet, so this moves the segments alone; LabeledLifeBar gives
    // its label the starting value itself.
    WFLifeBar::setValue(params_.initialValue);
}

void WFLifeBar::addFills(const Context& context) {
    engine::require(!params_.fillImages.empty(), "ERROR : WFLifeBar : new - at least one fill image is needed");
    fillGroup_ = &add<Group>();
    fillGroup_->setPosition(params_.fillOffset);
    for (const ImageSource& source : params_.fillImages) {
        auto& fill = fillGroup_->insert(context.style.requireImage(source, "ERROR : WFLifeBar : new - Cant find fill"));
        fill.setAnchor(params_.fillAnchor);
        fill.xScale *= params_.fillScale.x;
        fill.yScale *= params_.fillScale.y;
        fillImages_.push_back(&fill);
    }
    // The mask holds a value here because the constructor passed the parameters through withMask.
    // Leaving early means the group has no mask, and animate then rejects the two mask animations.
    if (params_.mask->empty()) return;
    fillGroup_->setMask(engine::Mask{.texture = runtime().textures().load(*params_.mask),
                                     .xScale = params_.maskScale.x,
                                     .yScale = params_.maskScale.y});
}

void WFLifeBar::callOff() {
    cancelAllTransitions();
    // Callbacks already handed out carry the old number, so the check in run makes them do
    // nothing.
    ++change_;
}

void WFLifeBar::setValue(double newValue, bool animated, std::function<void()> onComplete) {
    callOff();
    // The old value decides the direction, and the new one is stored unclamped in the same step.
    const bool isFilling = std::exchange(value_, newValue) < newValue;
    const int count = static_cast<int>(fillImages_.size());
    // With a barValue of 10 and three segments, 25 gives 2.5 and 99 gives 3. A barValue of 0 or
    // less shows an empty bar.
    const double filled = params_.barValue > 0 ? std::clamp<double>(newValue / params_.barValue, 0, count) : 0;
    // The segment where the change ends, counted from 1. A filled of 2.5 gives 3, and exactly 2
    // gives 2 with a fraction of 1; the minimum of 1 leaves a valid segment at zero.
    const int last = std::max(1, static_cast<int>(std::ceil(filled)));

    std::vector<SegmentStep> steps;
    for (int segment = 1; segment < last; ++segment) steps.push_back({segment, 1, animated && isFilling});
    const auto emptied = isFilling ? 0 : std::ssize(steps);
    for (int segment = last + 1; segment <= count; ++segment) {
        // Inserting at one fixed place reverses the order, so the bar empties from its far end.
        // Falling from 25 to 5 with three segments of 10 plays segment 3 to 0, segment 2 to 0,
        // then segment 1 to 0.5. When filling, these steps go to the front without animation,
        // ahead of the segments that grow.
        steps.insert(steps.begin() + emptied, {segment, 0, animated && !isFilling});
    }
    steps.push_back({last, filled - (last - 1), animated});
    run(std::move(steps), std::move(onComplete));
}

void WFLifeBar::run(std::vector<SegmentStep> steps, std::function<void()> onComplete) {
    if (steps.empty()) {
        if (onComplete) onComplete();
        return;
    }
    const SegmentStep step = steps.front();
    steps.erase(steps.begin());
    // The remaining steps and the change number are copied, so a custom animation may hold this
    // callback past a later setValue. By then change_ has moved on and the call has no effect.
    const auto runRest = engine::guarded(*this, [this, steps, onComplete, change = change_] {
        if (change == change_) run(steps, onComplete);
    });
    if (const auto* custom = std::get_if<CustomLifeBarAnimation>(&params_.animation)) {
        (*custom)(*this, step.segment, step.fraction, step.animated, runRest);
    } else {
        animate(std::get<LifeBarAnimation>(params_.animation), step, runRest);
    }
}

void WFLifeBar::animate(LifeBarAnimation kind, const SegmentStep& step, const std::function<void()>& onComplete) {
    const bool actsOnMask =
        kind == LifeBarAnimation::kLifeBarAnimationMoveMask || kind == LifeBarAnimation::kLifeBarAnimationScaleMask;
    engine::require(!actsOnMask || fillGroup_->mask(), "ERROR : WFLifeBar : setValue - this animation needs a mask");
    DisplayObject& fill = *fillImages_[step.segment - 1];

    ImprovedTweenParams tween{.transition = params_.transition, .onComplete = onComplete};
    double distance = 0;
    for (const Property& property : targetsOf(kind, fill, step.fraction)) {
        // Must be read before the target is written below. Differences of 3 and 4 on the two axes
        // add up to a distance of 5.
        distance = std::hypot(distance, property.target - *property.current);
        tween.*property.key = property.target;
        if (!step.animated) *property.current = property.target;
    }
    // Completes within the call, so a built-in change without animation has run through all its
    // steps when setValue returns.
    if (!step.animated) return onComplete();
    tween.time = timeFor(distance, params_.speed);
    startTransition(tweens_.to(actsOnMask ? *fillGroup_ : fill, std::move(tween)));
}

std::vector<WFLifeBar::Property> WFLifeBar::targetsOf(LifeBarAnimation kind, DisplayObject& fill,
                                                      double fraction) const {
    using Tween = ImprovedTweenParams;
    // Null when the group has no mask. The mask cases below may dereference it because animate has
    // checked for one first.
    engine::Mask* mask = fillGroup_->mask();
    const Vec2 point = initial_ + travel() * fraction;
    const Vec2 full = kind == LifeBarAnimation::kLifeBarAnimationScaleMask ? params_.maskScale : params_.fillScale;
    const Vec2 scale{scaleAt(fraction, params_.orientation.x, full.x),
                     scaleAt(fraction, params_.orientation.y, full.y)};
    switch (kind) {
        case LifeBarAnimation::kLifeBarAnimationMove:
            return {{&fill.x, &Tween::x, point.x}, {&fill.y, &Tween::y, point.y}};
        case LifeBarAnimation::kLifeBarAnimationMoveMask:
            return {{&mask->x, &Tween::maskX, point.x}, {&mask->y, &Tween::maskY, point.y}};
        case LifeBarAnimation::kLifeBarAnimationScaleFill:
            return {{&fill.xScale, &Tween::xScale, scale.x}, {&fill.yScale, &Tween::yScale, scale.y}};
        case LifeBarAnimation::kLifeBarAnimationScaleMask:
            return {{&mask->xScale, &Tween::maskScaleX, scale.x}, {&mask->yScale, &Tween::maskScaleY, scale.y}};
        case LifeBarAnimation::kLifeBarAnimationRotate: break;
    }
    // From 0 to 180 degrees, a fraction of 0.25 gives 45.
    return {{&fill.rotation, &Tween::rotation, std::lerp(params_.initialAngle, params_.finalAngle, fraction)}};
}

LabeledLifeBar::LabeledLifeBar(const Context& context, LifeBarParams bar, const LifeBarLabelParams& text)
    : WFLifeBar(context, withMask(std::move(bar), kLabeledBarMask)),
      label_(insert(context.style.newUpdatableText({.style = text.labelStyle,
                                                    .x = text.labelOffset.x,
                                                    .y = text.labelOffset.y,
                                                    .anchor = text.anchor,
                                                    .value = value(),
                                                    .stringFormat = labelPattern(text, params().totalValue)}))) {}

void LabeledLifeBar::setValue(double newValue, bool animated, std::function<void()> onComplete) {
    // This must precede the base call, which overwrites value(); afterwards the difference would
    // be 0 and the counting time wrong.
    label_.setValue(newValue, animated ? countingTime(newValue - value()) : 0ms);
    WFLifeBar::setValue(newValue, animated, std::move(onComplete));
}

engine::Millis LabeledLifeBar::countingTime(double change) const {
    // A change of 30 with a barValue of 100 and a travel of 200 covers 60 units. At a speed of 1
    // the label counts for 40 ms, ahead of the fill's 60.
    const double distance = params().barValue != 0 ? (travel() * (change / params().barValue)).length() : 0;
    return timeFor(distance, params().speed * kLabelSpeedUp);
}

void LabeledLifeBar::pause() {
    // The counter runs on its own, outside the bar's transitions, so each control has to reach
    // both.
    WFLifeBar::pause();
    label_.pause();
}

void LabeledLifeBar::resume() {
    WFLifeBar::resume();
    label_.resume();
}

void LabeledLifeBar::stop() {
    WFLifeBar::stop();
    label_.stop();
}

}  // namespace wfkit
