/*
 * Draws one bar and slider below the view and one to its right, sized and placed from the bounds
 * of view and map. `placeSliders` does this at construction and whenever `follow` is called. A
 * drag on a slider runs the other way: the finger's travel is divided by the stored proportion and
 * given to `moveMap_`, and the slider itself moves only when `follow` brings the map's new bounds.
 */
#include "wfkit/Scrolling/ScrollIndicators.h"

#include "engine/Runtime.h"
#include "engine/display/Image.h"

namespace wfkit {

using engine::Bounds;
using engine::TouchEvent;
using engine::Vec2;

namespace {

constexpr engine::Millis kFadeInTime = 150ms;
constexpr engine::Millis kRestBeforeFade = 500ms;
constexpr engine::Millis kFadeOutTime = 500ms;

}  // namespace

ScrollIndicators::ScrollIndicators(engine::Runtime& runtime, const Bounds& view, const Bounds& map,
                                   const ScrollBarParams& params, MoveMap moveMap)
    : Group(runtime), view_(view), thickness_(params.width), fadeEnabled_(params.fade), moveMap_(std::move(moveMap)) {
    // Bars go in before sliders and arrows so that they are stacked beneath them, and the sliders
    // are placed last because their length and position come from the bars.
    addBars(params);
    for (Indicator* indicator : {&bottom_, &side_}) {
        indicator->slider = &addRounded({thickness_, thickness_});
        indicator->slider->fillColor = params.customSliderRGB;
    }
    if (params.customArrow) {
        bottom_.arrow = &addPicture(*params.customArrow);
        bottom_.arrow->rotation = 90;
        side_.arrow = &addPicture(*params.customArrow);
    }
    placeSliders(map);
}

engine::Rect& ScrollIndicators::addRounded(engine::Size size) {
    return add<engine::Rect>(size, thickness_ / 2);
}

engine::DisplayObject& ScrollIndicators::addPicture(const ScrollBarParams::Picture& picture) {
    auto& image = add<engine::Image>(picture.file);
    image.setSize({picture.width, picture.height});
    return image;
}

void ScrollIndicators::addBars(const ScrollBarParams& params) {
    const auto& bottomPicture = params.bottomBarBG;
    const auto& sidePicture = params.sideBarBG;
    bottom_.bar = bottomPicture ? &addPicture(*bottomPicture) : &addRounded({view_.width(), thickness_});
    side_.bar = sidePicture ? &addPicture(*sidePicture) : &addRounded({thickness_, view_.height()});
    // A drawn bar starts hidden but still gives its slider the length and position to work from.
    bottom_.bar->isVisible = bottomPicture.has_value();
    side_.bar->isVisible = sidePicture.has_value();

    // Each starts level with the view and lies half of its own thickness clear of it.
    bottom_.bar->setPosition({view_.xMin + bottom_.bar->width() / 2, view_.yMax + bottom_.bar->height()});
    side_.bar->setPosition({view_.xMax + side_.bar->width(), view_.yMin + side_.bar->height() / 2});
    bottom_.bar->translate(bottomPicture ? Vec2{bottomPicture->xOffset, bottomPicture->yOffset}
                                         : Vec2{0, params.yOffset});
    side_.bar->translate(sidePicture ? Vec2{sidePicture->xOffset, sidePicture->yOffset} : Vec2{params.xOffset, 0});
}

void ScrollIndicators::follow(const Bounds& map) {
    placeSliders(map);
    if (fadeEnabled_) restartFade();
}

void ScrollIndicators::placeSliders(const Bounds& map) {
    // Example: a view of 300 on a map of 1200 with a bar of 300 gives a proportion of 0.25 and a
    // slider of 75. With the map's centre 200 to the left of the view's, the slider stands 200 /
    // 1200 * 300 = 50 right of the bar's centre. The map's sizes are divisors and must not be
    // zero.
    const Vec2 offCenter = view_.center() - map.center();
    bottom_.proportion = view_.width() / map.width();
    bottom_.slider->setWidth(bottom_.proportion * bottom_.bar->width());
    bottom_.slider->setPosition(bottom_.bar->position() + Vec2{offCenter.x / map.width() * bottom_.bar->width(), 0});

    side_.proportion = view_.height() / map.height();
    side_.slider->setHeight(side_.proportion * side_.bar->height());
    side_.slider->setPosition(side_.bar->position() + Vec2{0, offCenter.y / map.height() * side_.bar->height()});

    for (const Indicator* indicator : {&bottom_, &side_}) {
        if (indicator->arrow) indicator->arrow->setPosition(indicator->slider->position());
    }
}

void ScrollIndicators::setBarsVisible(bool visible) {
    for (const Indicator* indicator : {&bottom_, &side_}) {
        indicator->slider->isVisible = visible;
        if (visible == shouldShow) indicator->bar->isVisible = visible;
    }
}

void ScrollIndicators::restartFade() {
    // The timer runs from the first movement until the fade-out, so without it no fade-in has been started.
    if (!fadeTimer_.isActive()) {
        fadeTransition_.cancel();
        runtime().tweens().to(*this, {.alpha = 1, .time = kFadeInTime});
    }
    // A movement starts the rest anew: after movements at 0, 200 and 400 ms the fade-out begins at
    // 900. The cancel must follow the test above, which would otherwise start a fade-in every
    // time.
    fadeTimer_.cancel();
    fadeTimer_ = runtime().timers().start(*this, kRestBeforeFade, [this] {
        fadeTransition_ = runtime().tweens().to(*this, {.alpha = 0, .time = kFadeOutTime});
    });
}

void ScrollIndicators::setBarControl(bool enabled) {
    // Without this a second enabling would add a second pair of listeners, and a drag would move
    // the map twice.
    if (enabled == barControl()) return;
    if (enabled) {
        drags_.push_back(listenToDrags(bottom_, {1, 0}));
        drags_.push_back(listenToDrags(side_, {0, 1}));
        return;
    }
    drags_.clear();
    // A slider that is being dragged will not hear of the release.
    lastTouch_.reset();
    for (const Indicator* indicator : {&bottom_, &side_}) runtime().input().releaseFocus(*indicator->slider);
}

engine::Subscription ScrollIndicators::listenToDrags(const Indicator& indicator, Vec2 axis) {
    return indicator.slider->on(engine::kTouch, [this, &indicator, axis](const TouchEvent& event) {
        onSliderTouch(indicator, axis, event);
        return true;
    });
}

void ScrollIndicators::onSliderTouch(const Indicator& indicator, Vec2 axis, const TouchEvent& event) {
    if (event.isOver()) {
        lastTouch_.reset();
        runtime().input().releaseFocus(*indicator.slider);
        return;
    }
    const Vec2 travel = event.position - lastTouch_.value_or(event.position);
    lastTouch_ = event.position;
    if (event.phase == engine::TouchPhase::kBegan) {
        runtime().input().setFocus(*indicator.slider);
    } else {
        // Negative, because the map moves against its slider: with a proportion of 0.25, a travel
        // of 10 to the right moves the map 40 to the left.
        moveMap_(Vec2{travel.x * axis.x, travel.y * axis.y} / -indicator.proportion);
    }
}

}  // namespace wfkit
