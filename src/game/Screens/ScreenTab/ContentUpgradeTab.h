/// The upgrades: a list of groups that scrolls freely, under the balloon in which its cells explain themselves.
#pragma once

#include "game/Screens/ScreenTab/TabContent.h"

namespace wfkit {
class WFScrollList;
}

namespace game {

class ContentUpgradeTab final : public TabContent {
public:
    ContentUpgradeTab(const GameContext& context, const TabParams& tabParams);

private:
    void onStart() override;

    engine::Handle<wfkit::WFScrollList> tableView_;
};

}  // namespace game
