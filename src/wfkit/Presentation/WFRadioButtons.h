/// Two-state buttons of which one is selected. Tapping another selects that one; tapping the selected one keeps it.
/// Positions count from 1, and one that names no button is an error.
#pragma once

#include <vector>

#include "wfkit/Context.h"
#include "wfkit/Presentation/StyleParams.h"
#include "wfkit/Presentation/WFStateButton.h"

namespace wfkit {

struct RadioButtonsParams {
    /// A state's own `onRelease` is called after the group has acted.
    struct States {
        ButtonParams selected, unselected;
    };

    std::vector<States> buttonsParams;
    /// From one button to the next.
    engine::Vec2 buttonOffset{100, 0};
    Callback<WFStateButton&, int> onSelectButton, onDeselectButton;
    /// None is selected at first when it names no button.
    int initialIndex = 1;
};

class WFRadioButtons : public engine::Group {
public:
    static constexpr int kSelected = 1;
    static constexpr int kUnselected = 2;

    WFRadioButtons(const Context& context, const RadioButtonsParams& params);

    const std::vector<WFStateButton*>& buttons() const { return buttons_; }

    /// Deselects every button first, this one too.
    void selectButton(int position);
    void selectButton(const WFStateButton& button) { selectButton(positionOf(button)); }
    /// Without `force` the only selected button stays selected.
    void deselectButton(int position, bool force = false);
    void deselectButton(const WFStateButton& button, bool force = false) { deselectButton(positionOf(button), force); }
    void deselectAllButtons();
    int selectedButtonsCount() const;

private:
    WFStateButton& buttonAt(int position) const;
    int positionOf(const WFStateButton& button) const;

    Callback<WFStateButton&, int> onSelectButton_, onDeselectButton_;
    std::vector<WFStateButton*> buttons_;
};

}  // namespace wfkit
