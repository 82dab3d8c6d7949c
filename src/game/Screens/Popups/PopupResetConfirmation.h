/// Asks before the whole game is reset.
#pragma once

#include "game/Screens/Popups/Popup.h"

namespace game {

struct ResetConfirmationParams {
    /// Runs on YES, while the popup is still open.
    std::function<void()> onConfirmCallback;
    engine::Handle<Background> background;
};

class PopupResetConfirmation final : public Popup {
public:
    PopupResetConfirmation(wfkit::WFContentStack& contentStack, const GameContext& context,
                           const ResetConfirmationParams& params = {});

private:
    void confirm();
    void decline();

    const std::function<void()> onConfirmCallback_;
};

}  // namespace game
