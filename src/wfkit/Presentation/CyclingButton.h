/// The older form of the state button: two-image buttons that take turns, each release showing the next.
#pragma once

#include <vector>

#include "wfkit/Core/Callback.h"
#include "wfkit/Presentation/WFUI.h"

namespace wfkit {

class CyclingButton : public engine::Group {
public:
    struct State {
        WFUI::Source defaultSrc, overSrc;
        /// `onRelease` is called when the next state is already shown.
        Callback<> onPress, onRelease;
    };

    /// Throws for fewer than two states. `defaultVisible` counts from 1.
    CyclingButton(engine::Runtime& runtime, const std::vector<State>& states, int defaultVisible = 1);

private:
    void showOnly(std::size_t index);
};

}  // namespace wfkit
