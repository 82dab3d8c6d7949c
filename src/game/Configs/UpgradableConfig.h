/// The levels of each upgradable kind: pictures, texts and unlocked products from the code, numbers from the tag
/// "kUpgradablesInfo". To the shop every step is free. The upgrades tab charges the coins and runs the clock itself,
/// and asks for the step once the player claims or hurries it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/Configs/ProductTypes.h"
#include "game/Configs/UpgradableKinds.h"
#include "wfkit/Store/WFUpgradables.h"

namespace wfkit {
class WFTagsManager;
}

namespace game {

inline constexpr std::string_view kChargeCreditsFree = "kChargeCreditsFree";

/// One row of the tag. Beyond the first three fields a kind fills only its own.
struct UpgradableParams {
    /// Of the step from this level to the next: its coins, the diamonds that skip its wait, and the wait.
    int upgradeSoftCurrencyPrice = 0;
    int upgradeHardCurrencyHurryPrice = 0;
    engine::Millis upgradeTime{};

    /// What a tray or a pile holds, which is also what one restock buys.
    int totalAmount = 0;
    /// Of restocking one tray of each type, and one pile.
    std::map<ProductType, int> restockPrices;
    int restockPrice = 0;
    engine::Millis restockTime{};

    int grillSize = 0;
    engine::Millis cookTime{};
    /// Of a 24-hour day.
    int startHour = 0;
    int finishHour = 0;
};

struct UpgradableLevelInfo {
    /// A frame of the upgrades sheet.
    std::string upgradableImageName;
    /// Both speak of the step to the next level, and are empty at the top.
    std::string infoTitle;
    std::string infoDescription;
    /// All that a type kind has on sale, in the order of the trays.
    std::vector<ProductType> unlockedTypes;
    UpgradableParams params;
};

using UpgradableConfig = std::map<UpgradableKind, wfkit::UpgradableConfiguration<UpgradableLevelInfo>>;

UpgradableConfig upgradableConfig(wfkit::WFTagsManager& tags);

/// The three kinds that shape the stock of a category.
struct StockKinds {
    UpgradableKind type;
    UpgradableKind traySpace;
    UpgradableKind restockTime;
};
StockKinds stockKindsOf(Category category);

/// What a category has on sale before any upgrade.
std::vector<ProductType> startingTypesOf(Category category);

}  // namespace game
