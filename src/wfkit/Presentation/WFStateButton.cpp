/*
 * Keeps one button per state in a group and shows one at a time, so a change of state is a change
 * of visibility. The constructor and both step methods go through setStateIndex, where the index
 * is set.
 */
#include "wfkit/Presentation/WFStateButton.h"

namespace wfkit {

WFStateButton::WFStateButton(engine::Runtime& runtime, std::vector<ButtonOptions> states, int initialState)
    : Group(runtime) {
    anchorChildren = true;
    for (ButtonOptions& options : states) {
        Button& button = add<Button>(std::move(options));
        button.stateButton = this;
        buttons_.push_back(&button);
    }
    // With no states even 1 names no button, so the index stays 0.
    setStateIndex(getButtonForIndex(initialState) ? initialState : 1);
}

Button* WFStateButton::getButtonForIndex(int index) const {
    return index >= 1 && index <= std::ssize(buttons_) ? buttons_[index - 1] : nullptr;
}

void WFStateButton::setStateIndex(int index) {
    const Button* shown = getButtonForIndex(index);
    if (!shown) return;
    for (Button* button : buttons_) button->isVisible = button == shown;
    currentStateIndex_ = index;
}

void WFStateButton::goToNextState() {
    // With three states, 3 is followed by 1. With none, the call is ignored.
    setStateIndex(currentStateIndex_ < std::ssize(buttons_) ? currentStateIndex_ + 1 : 1);
}

void WFStateButton::goToPreviousState() {
    setStateIndex(currentStateIndex_ > 1 ? currentStateIndex_ - 1 : static_cast<int>(buttons_.size()));
}

void WFStateButton::removeTouchListeners() {
    for (Button* button : buttons_) button->removeCallbacks();
}

}  // namespace wfkit
