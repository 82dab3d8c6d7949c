/// A look is what a button shows, together with the config that a touch core needs to drive it. `WithCore` joins the
/// two into a button.
#pragma once

#include <optional>

#include "wfkit/Context.h"
#include "wfkit/WFWidget/Core/WFButton.h"

namespace wfkit {

class ButtonLook : public engine::Group {
public:
    using Group::Group;

    const ButtonConfig& config() const { return config_; }

protected:
    /// For a look with the three plain callbacks. It consumes every touch.
    void setActions(ButtonAction onPress, ButtonAction onRelease, ButtonAction onEvent) {
        config_.action = {.onPress = std::move(onPress), .onReleaseInBounds = std::move(onRelease)};
        config_.action.onEvent = [onEvent = std::move(onEvent)](Group& button, const engine::TouchEvent& event) {
            onEvent(button, event);
            return true;
        };
    }
    void setGraphics(ButtonGraphics graphics) { config_.graphics = std::move(graphics); }
    void setActions(ButtonActions actions) { config_.action = std::move(actions); }
    void setTouchArea(std::optional<double> areaWidth, std::optional<double> areaHeight, engine::Size natural) {
        config_.width = areaWidth.value_or(natural.width);
        config_.height = areaHeight.value_or(natural.height);
    }

private:
    ButtonConfig config_;
};

template <class Base>
class WithCore : public Base {
public:
    using Params = typename Base::Params;

    WithCore(const Context& context, const Params& params)
        : Base(context, params), wfbutton(WFButton::addFeaturesTo(*this, context.backKey, this->config())) {}

    WFButton& wfbutton;
};

}  // namespace wfkit
