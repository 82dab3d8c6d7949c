/*
 * Turns a value into a fraction of its range and shows that fraction on every fill at once. The
 * constructor works out the empty and full look of each fill, and setValue leads through
 * setPercent to show, which blends the two looks and applies the result directly or by a tween. A
 * counter shared by the fills reports completion when the last of them is done.
 */
#include "wfkit/Presentation/WFLoadingBar.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/display/Texture.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/FillTravel.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

using engine::Vec2;

constexpr std::string_view kNoImage = "ERROR : WFLoadingBar : new - an image could not be made";

/// A fill's two looks along one axis.
struct Travel {
    // With insets of 0 and a distance of 100 the position runs from -100 to 0. A direction of 0
    // gives both ends maxScale, so that axis does not change its scale.
    Travel(double direction, double distance, double emptyInset, double fullInset, double minScale, double maxScale)
        : emptyPosition(-emptyInset - distance),
          fullPosition(fullInset),
          emptyScale(direction > 0 ? minScale : maxScale),
          fullScale(direction < 0 ? minScale : maxScale) {}

    double emptyPosition, fullPosition, emptyScale, fullScale;
};

Vec2 between(Vec2 empty, Vec2 full, double fraction) {
    return empty + (full - empty) * fraction;
}

}  // namespace

WFLoadingBar::WFLoadingBar(const Context& context, const LoadingBarParams& params)
    : Group(context.runtime),
      speed(params.speed),
      context_(context),
      minValue_(params.minValue),
      maxValue_(params.maxValue),
      transition_(params.transition) {
    engine::require(!params.fillImages.empty(), "ERROR : WFLoadingBar : new - fillImages is empty");
    // The fills are added between the two pictures, so they stand between them in the group's
    // child order.
    background_ = addImage(params.backgroundImage);
    addFills(params);
    foreground_ = addImage(params.foregroundImage);
    setPosition({params.x.value_or(context.screen.centerX), params.y.value_or(context.screen.screenTop)});
    // Comes after addFills because it places the fills through fills_, directly and without a
    // tween.
    setValue(params.initialValue);
}

engine::DisplayObject* WFLoadingBar::addImage(const ImageSource& source) {
    // The background and foreground are optional, so an empty source gives null; one that is given
    // has to yield a picture.
    if (!source) return nullptr;
    engine::DisplayObject& image = insert(context_.style.requireImage(source, kNoImage));
    image.setPosition({});
    return &image;
}

void WFLoadingBar::addFills(const LoadingBarParams& params) {
    // The mask sits on the outer group and the offset on the inner one, so fillOffsetX and
    // fillOffsetY shift the pictures beneath a mask that stays in place.
    auto& masked = add<Group>();
    if (!params.mask.empty()) {
        engine::Mask placed = params.maskProperties;
        placed.texture = runtime().textures().load(params.mask);
        masked.setMask(placed);
    }

    auto& images = masked.add<Group>();
    images.setPosition({params.fillOffsetX, params.fillOffsetY});
    // A reference point, when given, takes precedence over the two anchor numbers.
    const Vec2 anchor = params.fillReferencePoint ? convertReferencePointConstantsToAnchor(*params.fillReferencePoint)
                                                  : Vec2{params.fillAnchorX, params.fillAnchorY};
    for (const LoadingBarFill& entry : params.fillImages) {
        engine::DisplayObject& image = images.insert(context_.style.requireImage(entry.image, kNoImage));
        image.setAnchor(anchor);
        image.setPosition({});
        fills_.push_back(describeFill(image, entry, params));
    }
}

WFLoadingBar::Fill WFLoadingBar::describeFill(engine::DisplayObject& image, const LoadingBarFill& entry,
                                              const LoadingBarParams& params) {
    // Measured while the picture still has the scale it was made with, before the first setValue,
    // so the travel does not depend on the initial value. Insets, scales and the animation come
    // from the entry where it sets them and otherwise from the bar.
    const Vec2 distance = fillTravel(image.boundsInParent().size(), params.orientation);
    const Travel across(params.orientation.x, distance.x, entry.fillInsetLeft.value_or(params.fillInsetLeft),
                        entry.fillInsetRight.value_or(params.fillInsetRight),
                        entry.minXScale.value_or(params.minXScale), entry.maxXScale.value_or(params.maxXScale));
    const Travel down(params.orientation.y, distance.y, entry.fillInsetTop.value_or(params.fillInsetTop),
                      entry.fillInsetBottom.value_or(params.fillInsetBottom),
                      entry.minYScale.value_or(params.minYScale), entry.maxYScale.value_or(params.maxYScale));
    return {.image = &image,
            .speed = entry.speed,
            .animation = entry.animation.value_or(params.animation),
            .empty = {{across.emptyPosition, down.emptyPosition}, {across.emptyScale, down.emptyScale}},
            .full = {{across.fullPosition, down.fullPosition}, {across.fullScale, down.fullScale}}};
}

void WFLoadingBar::setValue(double value, bool animated, std::function<void()> onComplete) {
    // An empty range would divide by zero below, so the bar shows empty and its stored value
    // becomes 0, whatever was passed.
    if (minValue_ == maxValue_) {
        value_ = 0;
        return setPercent(0);
    }
    value_ = value;
    // In a range from 20 to 60, a value of 30 gives 0.25.
    setPercent(std::abs((value - minValue_) / (maxValue_ - minValue_)), animated, std::move(onComplete));
}

void WFLoadingBar::setPercent(double fraction, bool animated, std::function<void()> onComplete) {
    // Despite the name this is a fraction, where 1 means full.
    percent_ = fraction;
    // Every fill gets a copy of this callback, but the copies share one count. With three fills
    // the third call brings it to 0 and runs onComplete. A custom animation must therefore call
    // its callback exactly once, or the end of the change is not reported correctly.
    const auto countDown = [left = std::make_shared<std::size_t>(fills_.size()), onComplete = std::move(onComplete)] {
        if (--*left == 0 && onComplete) onComplete();
    };
    for (const Fill& fill : fills_) show(fill, fraction, animated, countDown);
}

void WFLoadingBar::show(const Fill& fill, double fraction, bool animated, std::function<void()> onComplete) {
    engine::DisplayObject& image = *fill.image;
    if (const auto* custom = std::get_if<CustomFillAnimation>(&fill.animation)) {
        // An empty custom function counts as finished at once, so the shared count still reaches
        // zero.
        return *custom ? (*custom)(*this, image, fraction, animated, std::move(onComplete)) : onComplete();
    }

    const bool moves = std::get<LoadingBarAnimation>(fill.animation) == LoadingBarAnimation::kLoadingBarAnimationMove;
    // The property that this kind does not animate gets its present value as target, so the tween
    // below can name all four numbers and leave two unchanged.
    const Vec2 position = moves ? between(fill.empty.position, fill.full.position, fraction) : image.position();
    const Vec2 scale = moves ? Vec2{image.xScale, image.yScale} : between(fill.empty.scale, fill.full.scale, fraction);
    const double pace = speed * fill.speed;
    // Written as a negation so that a pace that is not a number is caught along with zero and
    // negative ones; each would spoil the division below.
    if (!animated || !(pace > 0)) {
        image.setPosition(position);
        image.xScale = scale.x;
        image.yScale = scale.y;
        return onComplete();
    }

    // Scaling is timed by how far the picture's edges grow, so that speed means units of length
    // for both kinds. A width() of 200 going from a scale of 0.25 to 0.75 grows by 100, which
    // takes 200 ms at a pace of 0.5.
    const Vec2 growth{image.width() * (scale.x - image.xScale), image.height() * (scale.y - image.yScale)};
    const double distance = (moves ? position - image.position() : growth).length();
    startTransition(context_.improvedTransitions.to(image, {.x = position.x,
                                                            .y = position.y,
                                                            .xScale = scale.x,
                                                            .yScale = scale.y,
                                                            .time = engine::Millis(distance / pace),
                                                            .transition = transition_,
                                                            .onComplete = std::move(onComplete)}));
}

}  // namespace wfkit
