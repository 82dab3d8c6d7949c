/// The bar of the player's progress through a level. While it runs it plays each gain of experience: a full sweep for
/// every level crossed, then one to the final percentage.
#pragma once

#include "engine/display/Group.h"
#include "game/GameContext.h"
#include "wfkit/Core/WFGameObject.h"

namespace wfkit {
class WFLoadingBar;
}

namespace game {

/// The new level after each full sweep, and the player's level when the meter stops.
inline constexpr wfkit::Notification<int> updateLevelNotification{"updateLevelNotification"};
/// The last sweep of a gain has arrived.
inline constexpr wfkit::Notification<> kLevelBarTransitionCompleted{"LevelBarTransitionCompleted"};

class ExperienceMeter final : public engine::Group, public wfkit::WFGameObject {
public:
    /// Centred on its origin.
    explicit ExperienceMeter(const GameContext& context, const wfkit::LifecycleNotifications& notifications = {});

    const wfkit::WFLoadingBar& bar() const { return bar_; }
    /// The level whose progress the bar shows.
    int currentLevel() const { return currentLevel_; }

    /// Plays a gain from where the bar stands, in place of any that is playing.
    void update(int finalLevel, double finalPercent);

private:
    void onStart() override;
    void onStop() override;

    void sweep(int finalLevel, double finalPercent);

    const GameContext& context_;
    wfkit::WFLoadingBar& bar_;
    int currentLevel_;
};

}  // namespace game
