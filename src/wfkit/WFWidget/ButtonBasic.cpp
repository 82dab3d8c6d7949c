/*
 * Shows a press by scaling and tinting the contents, through two graphics callbacks that both end
 * in `show`.
 */
#include "wfkit/WFWidget/ButtonBasic.h"

#include "wfkit/Presentation/WFGraphicsUtils.h"

namespace wfkit {
namespace {

constexpr double kPressedScale = 0.9;
constexpr engine::Color kPressedTint = engine::Color::gray(0.75);

}  // namespace

ButtonBaseBasic::ButtonBaseBasic(const Context& context, const Params& params)
    : ButtonLook(context.runtime), contents_(insert(params.contents())) {
    setGraphics(
        {.pressed = [this] { show(kPressedScale, kPressedTint); }, .released = [this] { show(1, engine::kWhite); }});
    setActions(params.onPress, params.onRelease, params.onEvent);
    // Measured once, while the contents have their full size, so the touch area does not shrink
    // with them during a press.
    setTouchArea(params.width, params.height, contents_.boundsInParent().size());
}

void ButtonBaseBasic::show(double scale, engine::Color tint) {
    contents_.setScale(scale);
    setGroupFillColor(contents_, tint);
}

}  // namespace wfkit
