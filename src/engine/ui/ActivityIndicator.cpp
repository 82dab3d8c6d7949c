/*
 * Draws a panel and a ring of dots, and starts an endless turn of the ring alone, which is why the
 * dots have their own group.
 */
#include "engine/ui/ActivityIndicator.h"

#include "engine/Runtime.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Plate.h"

namespace engine {

ActivityIndicator::ActivityIndicator(Runtime& runtime) : Group(runtime) {
    addPanel(*this, {72, 72});
    auto& ring = add<Group>();
    constexpr int kDots = 8;
    for (int index = 1; index <= kDots; ++index) {
        // Runs from 1/8 to 1: the first dot has radius 2.4375 at 45 degrees, the last 5.5 at 360.
        const double share = static_cast<double>(index) / kDots;
        auto& dot = ring.add<Circle>(2 + 3.5 * share);
        dot.setPosition(Vec2{0, -19}.rotated(360 * share));
        dot.fillColor = palette::kCheese.mixed(palette::kTomato, share);
        dot.strokeColor = palette::kInk;
        dot.strokeWidth = 1;
    }
    runtime.tweens().to(ring, {.rotation = 360, .time = 1200ms, .iterations = TweenParams::kEndless});
}

}  // namespace engine
