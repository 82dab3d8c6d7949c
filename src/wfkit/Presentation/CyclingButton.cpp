#include "wfkit/Presentation/CyclingButton.h"

namespace wfkit {

CyclingButton::CyclingButton(engine::Runtime& runtime, const std::vector<State>& states, int defaultVisible)
    : Group(runtime) {
    engine::require(states.size() >= 2, "ERROR : WFStateButton : new - at least two buttons are needed");
    for (const State& state : states) {
        const auto press = [onPress = state.onPress](const engine::TouchEvent&) {
            onPress();
            return true;
        };
        const auto release = [this, next = (numChildren() + 1) % states.size(),
                              onRelease = state.onRelease](const engine::TouchEvent&) {
            showOnly(next);
            onRelease();
            return true;
        };
        add<WFUI::Button>(WFUI::ButtonOptions{
            .defaultSrc = state.defaultSrc, .overSrc = state.overSrc, .onPress = press, .onRelease = release});
    }
    showOnly(defaultVisible >= 1 && defaultVisible <= std::ssize(states) ? defaultVisible - 1 : 0);
}

void CyclingButton::showOnly(std::size_t index) {
    for (std::size_t i = 0; i < numChildren(); ++i) child(i).isVisible = i == index;
}

}  // namespace wfkit
