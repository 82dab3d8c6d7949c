/*
 * Moves a fill colour by tweens in two ways: a blend of the whole colour, driven by one track from
 * 0 to 1, and an adapter whose tracks each move one number. The adapter keeps its own copy of the
 * colour, white at first, and every write sends that whole copy to the target. A fill set on the
 * target by other code is therefore overwritten at the next write.
 */
#include "wfkit/Core/WFColorTransition.h"

#include <cmath>

#include "engine/Runtime.h"

namespace wfkit {

using engine::Color;

namespace {

// Null for an index outside 1 to 4, which both callers test before they use the member.
double Color::*componentAt(int index) {
    constexpr double Color::*kComponents[] = {&Color::r, &Color::g, &Color::b, &Color::a};
    return index >= 1 && index <= std::ssize(kComponents) ? kComponents[index - 1] : nullptr;
}

}  // namespace

engine::Tween colorTransition(engine::DisplayObject& object, ColorTransitionParams params) {
    const auto paint = [painted = dynamic_cast<engine::Painted*>(&object), from = params.colorFrom,
                        to = params.colorTo](double step) {
        if (!painted) return;
        Color& fill = painted->fillColor;
        // With a start alpha of 0.2 and no end alpha, both ends of the blend are 0.2, so the
        // opacity holds still.
        fill = {std::lerp(from.r, to.r, step), std::lerp(from.g, to.g, step), std::lerp(from.b, to.b, step),
                from.a ? std::lerp(*from.a, to.a.value_or(*from.a), step) : fill.a};
    };
    return object.runtime().tweens().to(object, {.tracks = {{.get = [] { return 0.0; }, .set = paint, .to = 1}},
                                                 .time = params.time,
                                                 .delay = params.delay,
                                                 .transition = std::move(params.ease),
                                                 .onComplete = std::move(params.onComplete)});
}

void ColorComponents::setColor(Color color) {
    color_ = color;
    if (target_) target_->fillColor = color_;
}

std::optional<double> ColorComponents::component(int index) const {
    const auto member = componentAt(index);
    return member ? std::optional(color_.*member) : std::nullopt;
}

void ColorComponents::setComponent(int index, double value) {
    if (const auto member = componentAt(index)) {
        color_.*member = value;
        setColor(color_);
    }
}

engine::TweenTrack ColorComponents::track(int index, double to) {
    return {.get = [this, index] { return component(index).value_or(0); },
            .set = [this, index](double value) { setComponent(index, value); },
            .to = to};
}

}  // namespace wfkit
