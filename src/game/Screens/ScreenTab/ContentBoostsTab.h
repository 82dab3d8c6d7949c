/// The last stop before a working day: the boosts to take into it, in an arc under a banner.
#pragma once

#include "game/Screens/ScreenTab/TabContent.h"

namespace game {

class ContentBoostsTab final : public TabContent {
public:
    ContentBoostsTab(const GameContext& context, const TabParams& tabParams);

    /// The leftmost, when there are several.
    std::optional<Boost> newUnlock() const override { return newUnlock_; }

private:
    std::optional<Boost> newUnlock_;
};

}  // namespace game
