/// Tweens of a fill colour, on the engine's tweens.
#pragma once

#include <functional>
#include <optional>

#include "engine/display/Shapes.h"
#include "engine/motion/Tweens.h"

namespace wfkit {

/// A colour that may say nothing about opacity.
struct TransitionColor {
    double r = 1;
    double g = 1;
    double b = 1;
    std::optional<double> a;
};

struct ColorTransitionParams {
    /// Without an alpha here the object keeps its own; without one in `colorTo` this one stays.
    TransitionColor colorFrom{1, 1, 1, 1};
    TransitionColor colorTo{0, 0, 0, 1};
    engine::Millis time = 1000ms;
    engine::Millis delay = 0ms;
    /// Linear when empty.
    engine::Easing ease;
    std::function<void()> onComplete;
};

/// On an object without a fill the tween runs and changes nothing.
engine::Tween colorTransition(engine::DisplayObject& object, ColorTransitionParams params = {});

/// A target's fill colour as four numbers, 1 to 4, that can be written or tweened one by one.
class ColorComponents {
public:
    explicit ColorComponents(engine::Painted& target) : target_(target) {}

    const engine::Color& color() const { return color_; }
    void setColor(engine::Color color);

    /// Any other index reads as nothing and is not written.
    std::optional<double> component(int index) const;
    void setComponent(int index, double value);
    /// For a tween that this object outlives.
    engine::TweenTrack track(int index, double to);

private:
    engine::Handle<engine::Painted> target_;
    engine::Color color_ = engine::kWhite;
};

}  // namespace wfkit
