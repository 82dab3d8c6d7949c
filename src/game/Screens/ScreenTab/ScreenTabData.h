/// Everything in which the tabs, the upgrade groups, the decor selectors and the boosts differ from each other, in the
/// order in which they are shown.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/Configs/DecorStyles.h"
#include "game/Configs/UpgradableKinds.h"
#include "game/Screens/ScreenGame/EndGameParams.h"
#include "game/Screens/ScreenTab/ScreenTabStyles.h"
#include "game/Screens/ScreenTab/TabContent.h"

namespace game {

/// A tab's number, from 1. The last two have no button: a day's end leads to the one, and READY to the other.
enum class Tab { kUpgrades = 1, kStyles, kRecords, kResults, kBoosts };

struct TabRecord {
    struct Button {
        wfkit::ButtonStyle defaultStyle, selectedStyle;
    };

    std::optional<Button> button;
    std::shared_ptr<TabContent> (*build)(const GameContext&, const TabParams&, const EndGameParams&);
    TabParams params;
};

struct UpgradeGroupParams {
    std::string upgradableGroupTitle;
    /// A frame of the upgrades sheet.
    std::string upgradableGroupImageName;
    /// From left to right.
    std::vector<UpgradableKind> upgradableItems;
};

struct StyleSelectorParams {
    StyleSlot key;
    /// From the centre of the tab.
    engine::Vec2 position;
    /// The balloon points up, and its price hangs below it.
    bool downButton = false;
    /// It changes a colour, not an object.
    bool colorStyle = true;
};

/// Its product, credit and level are its `BoostInfo`'s, and its price is its product's.
struct BoostParams {
    Boost boost;
    std::string infoTitle;
    std::string infoDescription;
    ScreenTabStyles::button::BoostLooks looks;
};

namespace ScreenTabData {

std::span<const TabRecord> tabsData();
std::span<const UpgradeGroupParams> upgradeGroups();
std::span<const StyleSelectorParams> styleSelectors();
std::span<const BoostParams> boostsItems();

}  // namespace ScreenTabData

}  // namespace game
