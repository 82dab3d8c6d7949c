/// A button of any one object, which shrinks and darkens while it is pressed.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "wfkit/WFWidget/ButtonLook.h"

namespace wfkit {

class ButtonBaseBasic : public ButtonLook {
public:
    struct Params {
        std::function<std::shared_ptr<engine::DisplayObject>()> contents;
        ButtonAction onPress, onRelease, onEvent;
        /// Of the touch area; the size of the contents when absent.
        std::optional<double> width, height;
    };

    ButtonBaseBasic(const Context& context, const Params& params);

    engine::DisplayObject& contents() const { return contents_; }

private:
    void show(double scale, engine::Color tint);

    engine::DisplayObject& contents_;
};

using ButtonBasic = WithCore<ButtonBaseBasic>;

}  // namespace wfkit
