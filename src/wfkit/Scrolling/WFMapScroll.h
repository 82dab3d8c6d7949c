/// Makes a group that is larger than its view scrollable: it is dragged, flung and pinched, and can glide to a point.
/// The view is given in content coordinates, so the group's parent must be neither moved nor scaled. Pinching needs
/// multitouch switched on.
///
///     const auto scroll = addMapScrolling(map, {.borders = {20, 20, 460, 300}, .zoomParams = {.max = 2}});
///     scroll->focusOnItem(castle);
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "wfkit/Core/Callback.h"
#include "wfkit/Scrolling/MapTouches.h"
#include "wfkit/Scrolling/ScrollIndicators.h"

namespace wfkit {

struct MapScrollParams {
    /// Clips the map but not the indicators.
    struct MaskParams {
        std::string maskFile;
        double centerX = 0;
        double centerY = 0;
    };
    struct ZoomParams {
        /// Scales of the map. `max` wins over every lower limit.
        std::optional<double> max, min;
        /// The map may shrink until all of it is in view, rather than only while it covers the view.
        bool limitByLargerSide = false;
    };

    /// The view.
    engine::Bounds borders;
    /// Thin, light and fading indicators when absent.
    std::optional<ScrollBarParams> customBarParams;
    std::optional<MaskParams> maskParams;
    ZoomParams zoomParams;
    /// For a map with things on it that take touches.
    bool useOverlay = false;
};

struct FocusResult {
    /// A later glide cut this one short.
    bool cancelled = false;
};

/// Holds the map with its touch surfaces and indicators. Once the map is removed or emptied, nothing moves and no
/// callback is called.
class WFMapScroll final : public engine::Group {
public:
    using FocusCallback = Callback<FocusResult>;

    /// Takes the map out of its parent; see `addMapScrolling`.
    WFMapScroll(engine::Group& map, const MapScrollParams& params);

    /// Moves the map as far as the borders allow. False when there is no map any more.
    bool moveGroup(engine::Vec2 movement);
    /// The sum of all movements, apart from those that keep a zoom centred.
    engine::Vec2 offset() const { return offset_; }

    /// Multiplies the map's scale, within the limits and about the centre of the view.
    void zoom(double scale);
    void canZoom(bool enabled) { hitArea_->zoomEnabled = enabled; }
    /// The factor by which the map may still shrink.
    double getMaxZoomOut() const;

    /// Glides a point of the map to the centre of the view, or as near as the borders allow. Both controls are off
    /// meanwhile.
    void focusOnPoint(engine::Vec2 point, FocusCallback callback = {});
    void focusOnItem(const engine::DisplayObject& item, FocusCallback callback = {});

    /// Dragging and pinching the map; on at first.
    void enableMapControl() { hitArea_->setEnabled(true); }
    void disableMapControl() { hitArea_->setEnabled(false); }
    bool mapControl() const { return hitArea_->isEnabled(); }
    /// Dragging the sliders; off at first.
    void enableBarControl() { barGroup_->setBarControl(true); }
    void disableBarControl() { barGroup_->setBarControl(false); }
    bool barControl() const { return barGroup_->barControl(); }

    void hideBars() { barGroup_->hideBars(); }
    void showBars() { barGroup_->showBars(); }
    void resetMapScrollTouches();

    ScrollIndicators& barGroup() const { return *barGroup_; }
    /// Null without one.
    const MapOverlay* overlay() const { return overlay_; }

private:
    struct Fling {
        /// Units a millisecond.
        engine::Vec2 speed;
        std::optional<engine::Millis> lastTime;
        engine::Subscription frames, interruption;
    };
    struct Glide {
        engine::Vec2 point;
        engine::Vec2 step;
        int stepsLeft = 0;
        bool hadMapControl = false;
        bool hadBarControl = false;
        FocusCallback callback;
        engine::Subscription frames;
    };

    MapHitArea::Actions touchActions();
    void addOverlay(engine::Group& scrollGroup);
    /// In content coordinates.
    std::optional<engine::Bounds> mapBounds() const;
    void shiftMap(engine::Vec2 movement);
    void fixPosition();

    void stopEveryFling();
    void startFling(engine::Vec2 speed);
    void stepFling(engine::Millis time);

    void stepGlide();
    /// Gives the controls back, and returns the callback that is still to be called; an empty one without a glide.
    FocusCallback stopGlide();

    engine::Handle<engine::Group> map_;
    engine::Bounds scrollBorders_;
    MapScrollParams::ZoomParams zoomLimits_;
    MapHitArea* hitArea_ = nullptr;
    ScrollIndicators* barGroup_ = nullptr;
    MapOverlay* overlay_ = nullptr;
    engine::Vec2 offset_;
    std::optional<Fling> fling_;
    std::optional<Glide> glide_;
};

/// Wraps `map` where it stands, on top of its parent's other children. From then on its position is the centre of its
/// content.
std::shared_ptr<WFMapScroll> addMapScrolling(engine::Group& map, const MapScrollParams& params);

}  // namespace wfkit
