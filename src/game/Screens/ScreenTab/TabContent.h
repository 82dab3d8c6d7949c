/// What a tab of the between-days scene shows. It is built anew whenever its tab is chosen, with its origin on the
/// centre of the panel, and runs until another takes its place or the scene is left.
#pragma once

#include <optional>

#include "engine/display/Group.h"
#include "game/Configs/Boosts.h"
#include "game/GameContext.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Utils/Background.h"
#include "wfkit/Core/WFGameObject.h"

namespace game {

enum class MainButton { kNext, kReady, kPlay };

/// How the scene dresses itself around a tab.
struct TabParams {
    std::string_view tabText;
    BackgroundColor backgroundColor = BackgroundColor::kRed;
    MainButton displayButton = MainButton::kReady;
    /// Showing the tab brings up the tutorial of the day ahead, or that of a newly unlocked boost.
    bool tutorialTabTrigger = false;
    bool boostTutorialTabTrigger = false;
    bool hideTabButtonsAndShowNoAds = false;
};

class TabContent : public engine::Group, public wfkit::WFGameObject {
public:
    const TabParams params;

    /// A boost that the player has reached and has not been told about.
    virtual std::optional<Boost> newUnlock() const { return std::nullopt; }

protected:
    TabContent(const GameContext& context, const TabParams& tabParams)
        : Group(context.runtime),
          WFGameObject(context, kGameObjectNotifications),
          params(tabParams),
          context_(context) {}

    const GameContext& context_;
};

}  // namespace game
