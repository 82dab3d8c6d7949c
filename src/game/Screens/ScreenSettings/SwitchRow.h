/// A label and a check box, on either side of the origin: a row of the settings scene and of the pause popup.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "wfkit/Context.h"
#include "wfkit/Presentation/SoundInfo.h"
#include "wfkit/Presentation/WFStateButton.h"

namespace game {

struct Switch {
    std::string label;
    bool isOn = false;
    std::function<void(bool isOn)> onSwitch;
};

/// Switching it on starts `music`.
Switch musicSwitch(const wfkit::Context& context, std::vector<wfkit::SoundInfo> music);
Switch soundSwitch(const wfkit::Context& context);

class SwitchRow final : public engine::Group {
public:
    SwitchRow(const wfkit::Context& context, Switch setting);

    const std::string& label() const { return setting_.label; }
    const wfkit::StateButton<bool>& checkBox() const { return *checkBox_; }

private:
    void flip();

    const wfkit::Context& context_;
    const Switch setting_;
    engine::Handle<wfkit::StateButton<bool>> checkBox_;
};

}  // namespace game
