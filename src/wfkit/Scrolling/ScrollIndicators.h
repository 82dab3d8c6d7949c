/// The two indicators of a `WFMapScroll`, under the view and to its right. Each is a bar with a slider that shows which
/// part of the map is in view. The sliders can be dragged and can carry an arrow, and the whole can fade while the map
/// rests.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/motion/Timers.h"
#include "engine/motion/Tweens.h"

namespace wfkit {

struct ScrollBarParams {
    struct Picture {
        std::string file;
        double width = 0;
        double height = 0;
        /// Of a bar; an arrow is centred on its slider.
        double xOffset = 0;
        double yOffset = 0;
    };

    /// The thickness of bars and sliders.
    double width = 10;
    /// Move the drawn side bar to the right and the drawn bottom bar down.
    double xOffset = 0;
    double yOffset = 0;
    engine::Color customSliderRGB = engine::Color::fromBytes(75, 75, 75);
    bool fade = false;
    /// Drawn for the side slider, and turned for the bottom one.
    std::optional<Picture> customArrow;
    /// In place of the drawn bars.
    std::optional<Picture> bottomBarBG, sideBarBG;
};

class ScrollIndicators final : public engine::Group {
public:
    struct Indicator {
        engine::DisplayObject* bar = nullptr;
        engine::Rect* slider = nullptr;
        /// Null without one.
        engine::DisplayObject* arrow = nullptr;
        /// The view's share of the map.
        double proportion = 1;
    };
    using MoveMap = std::function<void(engine::Vec2)>;

    /// `view` and `map` are in content coordinates.
    ScrollIndicators(engine::Runtime& runtime, const engine::Bounds& view, const engine::Bounds& map,
                     const ScrollBarParams& params, MoveMap moveMap);

    /// With it `showBars` shows the bars under the sliders and `hideBars` leaves them; without, `hideBars` hides them
    /// and `showBars` leaves them.
    bool shouldShow = false;

    /// For after the map has moved or changed its size. It restarts the fade.
    void follow(const engine::Bounds& map);
    void showBars() { setBarsVisible(true); }
    void hideBars() { setBarsVisible(false); }

    void setBarControl(bool enabled);
    bool barControl() const { return !drags_.empty(); }

    const Indicator& bottom() const { return bottom_; }
    const Indicator& side() const { return side_; }

private:
    engine::Rect& addRounded(engine::Size size);
    engine::DisplayObject& addPicture(const ScrollBarParams::Picture& picture);
    void addBars(const ScrollBarParams& params);
    void placeSliders(const engine::Bounds& map);
    void setBarsVisible(bool visible);
    void restartFade();
    engine::Subscription listenToDrags(const Indicator& indicator, engine::Vec2 axis);
    void onSliderTouch(const Indicator& indicator, engine::Vec2 axis, const engine::TouchEvent& event);

    engine::Bounds view_;
    double thickness_;
    bool fadeEnabled_;
    MoveMap moveMap_;
    Indicator bottom_, side_;

    engine::Subscriptions drags_;
    std::optional<engine::Vec2> lastTouch_;

    engine::Timer fadeTimer_;
    engine::Tween fadeTransition_;
};

}  // namespace wfkit
