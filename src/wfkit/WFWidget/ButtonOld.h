/// A button of two pictures and a label, placed by its centre. Its style names frames of a sheet, or without a sheet
/// two image files and their size.
///
///     add<ButtonOld>(context, ButtonOld::Params{.style = kLater, .label = "Later", .onRelease = [this] { close(); }});
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "wfkit/Presentation/Styles.h"
#include "wfkit/WFWidget/ButtonLook.h"

namespace wfkit {

class ShadowText;

class ButtonBaseOld : public ButtonLook {
public:
    struct Params {
        ButtonStyle style;
        std::string label;
        ButtonAction onPress, onRelease, onEvent;
        ExtraContent extraContent;
        /// Replace the swapping of the two groups.
        LookChange pressEffect, releaseEffect;
        /// Of the touch area; the size of the pressed look when absent.
        std::optional<double> width, height;
    };

    ButtonBaseOld(const Context& context, const Params& params);

    Group& released() const { return released_; }
    Group& pressed() const { return pressed_; }
    void setLabel(const std::string& label);

private:
    void addExtraContent(const ExtraContent& content, Group& overlay);
    void addLabel(const Context& context, const Params& params, engine::Color color, Group& group);
    void showPressed(bool isPressed);

    Group& released_;
    Group& pressed_;
    std::vector<engine::Handle<ShadowText>> labels_;
};

using ButtonOld = WithCore<ButtonBaseOld>;

}  // namespace wfkit
