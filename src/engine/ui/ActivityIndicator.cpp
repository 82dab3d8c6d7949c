#include "engine/ui/ActivityIndicator.h"

#include "engine/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/motion/Tweens.h"

namespace engine {

ActivityIndicator::ActivityIndicator(Runtime& runtime) : Group(runtime) {
    constexpr int kDots = 10;
    for (int index = 1; index <= kDots; ++index) {
        const double share = static_cast<double>(index) / kDots;
        auto& dot = add<Circle>(3);
        dot.setPosition(Vec2{0, -16}.rotated(360 * share));
        dot.alpha = share;
    }
    runtime.tweens().to(*this, {.rotation = 360, .time = 1s, .iterations = TweenParams::kEndless});
}

}  // namespace engine
