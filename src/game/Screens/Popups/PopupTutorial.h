/// One tutorial message in a balloon. A touch anywhere closes it and marks it as seen.
#pragma once

#include "game/Managers/TutorialManager.h"
#include "game/Screens/Popups/Popup.h"

namespace game {

class PopupTutorial final : public Popup {
public:
    PopupTutorial(wfkit::WFContentStack& contentStack, const GameContext& context, const TutorialRecord& tutorial);

private:
    void addArrow(const TutorialRecord& tutorial, const engine::DisplayObject& balloon);
    void dismiss();

    const std::string key_;
};

}  // namespace game
