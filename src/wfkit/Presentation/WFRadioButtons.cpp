/*
 * Builds a row of two-state buttons and keeps the selection in the buttons' own state, not in a
 * separate index. A tap runs the group's action first: on an unselected button it clears the
 * others and selects this one, on the selected one it asks for a deselection that is refused while
 * no other is selected. The callbacks given for selecting and deselecting run after the state has
 * changed, for calls from code as well as for taps.
 */
#include "wfkit/Presentation/WFRadioButtons.h"

#include <algorithm>

#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

ButtonParams actingFirst(ButtonParams state, std::function<void()> action) {
    state.onRelease = [action = std::move(action), own = state.onRelease](const ButtonEvent& event) {
        action();
        own(event);
    };
    return state;
}

}  // namespace

WFRadioButtons::WFRadioButtons(const Context& context, const RadioButtonsParams& params)
    : Group(context.runtime), onSelectButton_(params.onSelectButton), onDeselectButton_(params.onDeselectButton) {
    for (const auto& states : params.buttonsParams) {
        const int position = static_cast<int>(buttons_.size()) + 1;
        // The states are listed in the order of `kSelected` and `kUnselected`. The actions keep
        // the position by value, since the loop's variable is gone when a tap comes.
        auto& button = insert(
            context.style.newStateButton({actingFirst(states.selected, [this, position] { deselectButton(position); }),
                                          actingFirst(states.unselected, [this, position] { selectButton(position); })},
                                         position == params.initialIndex ? kSelected : kUnselected));
        // The first button stays at the group's origin; with an offset of 100 the third is at 200.
        button.setPosition(params.buttonOffset * (position - 1));
        buttons_.push_back(&button);
    }
}

void WFRadioButtons::selectButton(int position) {
    // Looked up first, so that a wrong position throws before the old selection is lost.
    WFStateButton& button = buttonAt(position);
    deselectAllButtons();
    button.setStateIndex(kSelected);
    onSelectButton_(button, position);
}

void WFRadioButtons::deselectButton(int position, bool force) {
    WFStateButton& button = buttonAt(position);
    if (button.currentStateIndex() == kUnselected || (!force && selectedButtonsCount() <= 1)) return;
    button.setStateIndex(kUnselected);
    onDeselectButton_(button, position);
}

void WFRadioButtons::deselectAllButtons() {
    // Forced, because the last selected button would otherwise refuse.
    for (int position = 1; position <= std::ssize(buttons_); ++position) deselectButton(position, true);
}

int WFRadioButtons::selectedButtonsCount() const {
    return static_cast<int>(std::ranges::count(buttons_, kSelected, &WFStateButton::currentStateIndex));
}

WFStateButton& WFRadioButtons::buttonAt(int position) const {
    engine::require(position >= 1 && position <= std::ssize(buttons_), "ERROR : WFRadioButtons - no such button");
    return *buttons_[position - 1];
}

int WFRadioButtons::positionOf(const WFStateButton& button) const {
    // An unknown button gives one more than the count, such as 4 of 3, which `buttonAt` rejects.
    return static_cast<int>(std::ranges::find(buttons_, &button) - buttons_.begin()) + 1;
}

}  // namespace wfkit
