/*
 * Keeps a map within a fixed view while it is dragged, flung, pinched or glided to a point. Drags,
 * slider movements, fling frames and glide frames all end in `moveGroup`, which cuts the movement
 * at the borders and hands it to `shiftMap` to move the map, add to `offset_` and refresh the
 * bars. A zoom scales about the view's centre first, then takes the same last step to close a gap
 * at an edge. A fling or glide owns its frame subscription, so resetting the optional ends it.
 * Nothing may touch `map_` before `mapBounds` has returned a value.
 */
#include "wfkit/Scrolling/WFMapScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/display/Texture.h"

namespace wfkit {

using engine::Bounds;
using engine::Vec2;

namespace {

/// What is left of a fling's speed after each frame.
constexpr double kFriction = 0.9;
/// In units a millisecond.
constexpr double kFlingStopSpeed = 0.25;
// A glide is cut into this many equal steps however long it is, so a farther point is approached
// faster.
constexpr int kFocusSteps = 25;

/// Only one map flings at a time, and a finger on any of them stops it.
struct FlingInterruption {};
constexpr engine::Event<FlingInterruption> kStopFling{"stopMapFling"};

ScrollBarParams defaultBarParams() {
    return {.width = 5, .customSliderRGB = engine::Color::fromBytes(175, 175, 175), .fade = true};
}

/// The movements on one axis that would put the map's near edge, and its far edge, on the view's.
struct EdgeDistances {
    double near = 0;
    double far = 0;

    bool nearEdgeShows() const { return near < 0; }
    bool farEdgeShows() const { return far > 0; }

    /// An edge that shows already snaps back, unless that would bring more of the other into view.
    double bounded(double movement) const {
        // With a view from 20 to 460 and a map from -100 to 900, `near` is 120 and `far` is -440:
        // a movement of 200 becomes 120, and one of -500 becomes -440.
        if (movement > 0) {
            movement = std::min(movement, near);
        } else if (movement < 0) {
            movement = std::max(movement, far);
        }
        // The clamping can reverse the sign: if the near edge lies 30 inside the view, `near` is
        // -30 and a drag of 10 becomes -30. When the far edge shows too, the result is 0 and the
        // map stays put on this axis.
        return (movement > 0 && nearEdgeShows()) || (movement < 0 && farEdgeShows()) ? 0 : movement;
    }
    double correction() const { return (nearEdgeShows() ? near : 0) + (farEdgeShows() ? far : 0); }
};

EdgeDistances horizontalEdges(const Bounds& map, const Bounds& view) {
    return {view.xMin - map.xMin, view.xMax - map.xMax};
}

EdgeDistances verticalEdges(const Bounds& map, const Bounds& view) {
    return {view.yMin - map.yMin, view.yMax - map.yMax};
}

}  // namespace

std::shared_ptr<WFMapScroll> addMapScrolling(engine::Group& map, const MapScrollParams& params) {
    // Read before the constructor runs, because that moves the map into the new group.
    engine::Group* const parent = map.parent();
    auto scroll = std::make_shared<WFMapScroll>(map, params);
    if (parent) parent->insert(scroll);
    return scroll;
}

WFMapScroll::WFMapScroll(engine::Group& map, const MapScrollParams& params)
    : Group(map.runtime()), map_(map), scrollBorders_(params.borders), zoomLimits_(params.zoomParams) {
    const auto bounds = mapBounds();
    engine::require(bounds.has_value(), "ERROR : WFMapScroll : addMapScrolling - the map is empty");

    // The bars go into the outer group, so a mask on the inner one leaves them whole.
    Group& scrollGroup = params.maskParams ? add<Group>() : *this;
    if (const auto& mask = params.maskParams) {
        scrollGroup.setMask(engine::Mask{runtime().textures().load(mask->maskFile), mask->centerX, mask->centerY});
    }
    hitArea_ = &scrollGroup.add<MapHitArea>(scrollBorders_, touchActions());
    barGroup_ = &add<ScrollIndicators>(scrollBorders_, *bounds, params.customBarParams.value_or(defaultBarParams()),
                                       [this](Vec2 movement) { moveGroup(movement); });
    if (params.useOverlay) addOverlay(scrollGroup);
    enableMapControl();

    // Last, so that a picture that fails to load leaves the map where it was.
    map.setPosition(map.boundsInParent().center());
    // The position was just set to the content's centre; anchoring the children there as well
    // keeps the picture where it was.
    map.anchorChildren = true;
    map.setAnchor({0.5, 0.5});
    // Index 1 is right above the hit area, and below the overlay and any bars in the same group.
    scrollGroup.insertAt(1, map.shared_from_this());
}

MapHitArea::Actions WFMapScroll::touchActions() {
    return {.hold = [this] { stopEveryFling(); },
            .drag = [this](Vec2 movement) { moveGroup(movement); },
            .fling = [this](Vec2 speed) { startFling(speed); },
            .zoom = [this](double scale) { zoom(scale); },
            .lift =
                [this](const engine::TouchEvent& event) {
                    // The hit area is built before the overlay, so the pointer is tested at each
                    // lift and not when the actions are made.
                    if (overlay_) overlay_->countOff(event.id);
                }};
}

void WFMapScroll::addOverlay(Group& scrollGroup) {
    overlay_ = &scrollGroup.add<MapOverlay>(scrollBorders_, *hitArea_);
    runtime().events().on(engine::kSystem, *this, [this](const engine::SystemEvent& event) {
        if (event.type == engine::SystemEvent::Type::kApplicationSuspend) resetMapScrollTouches();
    });
}

void WFMapScroll::resetMapScrollTouches() {
    if (overlay_) overlay_->forgetTouches();
    hitArea_->forgetTouches();
}

// Empty when the map is gone or has no width or height, which also spares `getMaxZoomOut` a
// division by zero.
std::optional<Bounds> WFMapScroll::mapBounds() const {
    if (!map_) return std::nullopt;
    const Bounds bounds = map_->contentBounds();
    return bounds.width() > 0 && bounds.height() > 0 ? std::optional(bounds) : std::nullopt;
}

bool WFMapScroll::moveGroup(Vec2 movement) {
    const auto bounds = mapBounds();
    if (!bounds) return false;
    shiftMap({horizontalEdges(*bounds, scrollBorders_).bounded(movement.x),
              verticalEdges(*bounds, scrollBorders_).bounded(movement.y)});
    return true;
}

void WFMapScroll::shiftMap(Vec2 movement) {
    map_->translate(movement);
    offset_ += movement;
    barGroup_->follow(map_->contentBounds());
}

void WFMapScroll::zoom(double scale) {
    if (!mapBounds()) return;
    // A pinch that would shrink the map too far is raised to the smallest factor allowed.
    const double factor = std::max(scale, getMaxZoomOut());
    const auto limited = [&](double current) {
        const double wanted = std::max(current * factor, zoomLimits_.min.value_or(0));
        return std::min(wanted, zoomLimits_.max.value_or(wanted));
    };
    const Vec2 scales{limited(map_->xScale), limited(map_->yScale)};
    const Vec2 offCenter = map_->position() - scrollBorders_.center();
    // Distances from the view's centre grow with the scale: a map centred 100 to the right goes to
    // 200 when its scale doubles. The old scales are still needed here, so they are replaced
    // afterwards.
    map_->setPosition(scrollBorders_.center() +
                      Vec2{offCenter.x * scales.x / map_->xScale, offCenter.y * scales.y / map_->yScale});
    map_->xScale = scales.x;
    map_->yScale = scales.y;
    // Needed even when no edge shows, since the bars learn the new size through it.
    fixPosition();
}

double WFMapScroll::getMaxZoomOut() const {
    const auto bounds = mapBounds();
    if (!bounds) return 1;
    const double across = scrollBorders_.width() / bounds->width();
    const double down = scrollBorders_.height() / bounds->height();
    // For a view of 440 by 280 and a map shown at 1000 by 600, the ratios are 0.44 and about
    // 0.467. The larger keeps the view covered; the smaller lets the whole map fit.
    return zoomLimits_.limitByLargerSide ? std::min(across, down) : std::max(across, down);
}

void WFMapScroll::fixPosition() {
    const Bounds bounds = map_->contentBounds();
    shiftMap(
        {horizontalEdges(bounds, scrollBorders_).correction(), verticalEdges(bounds, scrollBorders_).correction()});
}

void WFMapScroll::stopEveryFling() {
    runtime().events().dispatch(kStopFling);
}

void WFMapScroll::startFling(Vec2 speed) {
    // Comes before the new fling exists, as that one listens to the same event and would be
    // stopped too.
    stopEveryFling();
    engine::EventDispatcher& events = runtime().events();
    const auto onFrame = [this](const engine::FrameEvent& frame) { stepFling(frame.time); };
    fling_ = Fling{.speed = speed,
                   .frames = events.on(engine::kEnterFrame, onFrame).limitedTo(*this),
                   .interruption = events.on(kStopFling, [this] { fling_.reset(); })};
}

void WFMapScroll::stepFling(engine::Millis time) {
    const auto lastTime = std::exchange(fling_->lastTime, time);
    // The first frame only records the time, as there is no elapsed time to multiply by yet.
    if (!lastTime) return;
    const bool hasMap = moveGroup(fling_->speed * (time - *lastTime).count());
    fling_->speed = fling_->speed * kFriction;
    // The faster axis decides. From 1 unit a millisecond the fling ends after 14 moves, at a speed
    // of about 0.23.
    if (!hasMap || std::max(std::abs(fling_->speed.x), std::abs(fling_->speed.y)) < kFlingStopSpeed) fling_.reset();
}

void WFMapScroll::focusOnItem(const engine::DisplayObject& item, FocusCallback callback) {
    // An item's position is relative to its own parent, so the item has to be a direct child of
    // the map.
    focusOnPoint(item.position(), std::move(callback));
}

void WFMapScroll::focusOnPoint(Vec2 point, FocusCallback callback) {
    if (!mapBounds()) return;
    // Stopping the old glide gives the controls back first, so the states saved below are those
    // from before any glide. Its callback may remove the map, hence the second check.
    stopGlide()({.cancelled = true});
    if (!mapBounds()) return;
    // That callback may have started a glide of its own. It is told last, so that it cannot keep this one from
    // starting.
    const FocusCallback displaced = stopGlide();

    glide_ = Glide{.point = point,
                   .step = (scrollBorders_.center() - map_->localToContent(point)) / kFocusSteps,
                   .stepsLeft = kFocusSteps,
                   .hadMapControl = mapControl(),
                   .hadBarControl = barControl(),
                   .callback = std::move(callback),
                   .frames = runtime().events().on(engine::kEnterFrame, [this] { stepGlide(); }).limitedTo(*this)};
    disableMapControl();
    disableBarControl();
    displaced({.cancelled = true});
}

void WFMapScroll::stepGlide() {
    if (!moveGroup(glide_->step)) return glide_.reset();
    if (--glide_->stepsLeft == 0 || map_->position() == -glide_->point) stopGlide()({});
}

WFMapScroll::FocusCallback WFMapScroll::stopGlide() {
    // Emptied before the callback can run, so that the callback may start another glide.
    const std::optional<Glide> glide = std::exchange(glide_, std::nullopt);
    if (!glide) return {};
    if (glide->hadBarControl) enableBarControl();
    if (glide->hadMapControl) enableMapControl();
    return glide->callback;
}

}  // namespace wfkit
