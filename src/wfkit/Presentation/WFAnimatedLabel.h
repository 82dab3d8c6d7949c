/// A short announcement that floats up, grows and fades out when it is played.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFTransitionImproved.h"
#include "wfkit/Presentation/Styles.h"

namespace wfkit {

struct AnimatedLabelParams {
    std::string label;
    StyleRef<TextStyle> defaultStyle = 1;
    /// Without it there is no shadow.
    StyleRef<TextStyle> shadowStyle;
    engine::Vec2 shadowOffset{-1, 1};
    /// The screen's centre when absent.
    std::optional<double> x, y;
};

class WFAnimatedLabel : public engine::Group, public ImprovedTransitionControls {
public:
    WFAnimatedLabel(const Context& context, const AnimatedLabelParams& params);

    /// `callback` replaces one that is pending, and is called once: at the end, or by `stop`.
    void play(std::function<void()> callback = {});
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    void stop();
    /// Calls the pending callback, if any, and forgets it.
    void onCompleteAnimation();

private:
    WFTransitionImproved& tweens_;
    std::function<void()> callback_;
};

}  // namespace wfkit
