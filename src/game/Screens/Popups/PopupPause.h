/// Covers a paused day with the music and sound switches, a way back and a way out. Once it has closed it posts
/// `kResumeNotification` or `kExitGameNotification`.
#pragma once

#include "game/Screens/Popups/Popup.h"

namespace game {

class PopupPause final : public Popup {
public:
    PopupPause(wfkit::WFContentStack& contentStack, const GameContext& context);

private:
    void addHeader();
    void addSwitches();
    void addButtons();
};

}  // namespace game
