/*
 * Works out what the counter offers on the next day. Upgrade levels decide the types on sale, the
 * capacity, the prices and the restock times, while the `StockRecord` passed in supplies what was
 * left over. `getAllAvailableData` builds one category and calls `getSideTrayDataOfType` for each
 * unlocked type. Nothing is stored here, so the same levels and leftovers give the same result.
 */
#include "game/Managers/StockManager.h"

#include "game/Managers/GameStateRecord.h"
#include "game/Managers/Upgradables.h"
#include "game/WFConfig/WFAudioConfig.h"

namespace game {
namespace {

std::optional<TrayLayout> layoutOf(Category category) {
    if (category == Category::kBeverages) return std::nullopt;
    if (category == Category::kExtras) {
        // The fields not named keep the defaults of `TrayLayout`, such as 3 lines of 3 products.
        return TrayLayout{.productInitialX = -10, .productInitialY = -6, .productOffsetX = 14, .productOffsetY = 14};
    }
    return TrayLayout{.productInitialX = -10, .productInitialY = -12, .productOffsetX = 12, .productOffsetY = 14};
}

/// A patty has the sizzle of the grill instead, and a side holder brings its own.
std::optional<wfkit::SoundInfo> soundOf(Category category) {
    if (category == Category::kBreads) return kSFXChooseBread;
    if (category == Category::kExtras) return kSFXChooseExtra;
    return std::nullopt;
}

}  // namespace

std::vector<ProductType> StockManager::getAvailableTypes(Category category) const {
    return upgradables_[stockKindsOf(category).type].getLevelInfo().unlockedTypes;
}

TrayCategoryParams StockManager::getAllAvailableData(Category category, const StockRecord& left) const {
    const StockKinds kinds = stockKindsOf(category);
    TrayCategoryParams params{.id = category,
                              .restockTime = upgradables_.paramsOf(kinds.restockTime).restockTime,
                              .totalAmount = upgradables_.paramsOf(kinds.traySpace).totalAmount,
                              .sound = soundOf(category)};
    // The order of the unlocked types becomes the order of the trays.
    for (const ProductType type : getAvailableTypes(category)) {
        params.trays.push_back(getSideTrayDataOfType(type, left));
    }
    return params;
}

TrayData StockManager::getSideTrayDataOfType(ProductType type, const StockRecord& left) const {
    const Category category = categoryOf(type);
    const auto carried = left.trays.find(type);
    // No entry stays absent and means full, while a carried 0 is passed on as empty. The price
    // comes from the tray space upgrade, and `at` throws if that has none for the type.
    return {.productId = type,
            .initialAmount = carried == left.trays.end() ? std::nullopt : std::optional(carried->second),
            .restockPrice = upgradables_.paramsOf(stockKindsOf(category).traySpace).restockPrices.at(type),
            .trayConfiguration = layoutOf(category)};
}

TrayStackParams StockManager::getTrayStackData(const StockRecord& left) const {
    using enum UpgradableKind;
    const UpgradableParams space = upgradables_.paramsOf(kUpgradableTrayStackSpace);
    // The level of this upgrade is itself the number of piles.
    const int piles = upgradables_[kUpgradableTrayStackSlots].getLevel();
    // `upper_bound` cuts the leftovers after the last pile in use: with 2 piles, entries 1 and 2
    // are copied and a 3 is dropped.
    return {.restockTime = upgradables_.paramsOf(kUpgradableTrayStackRestockTime).restockTime,
            .totalAmount = space.totalAmount,
            .restockPrice = space.restockPrice,
            .trayPileCount = piles,
            .traysInitialAmount = {left.trayStacks.begin(), left.trayStacks.upper_bound(piles)}};
}

}  // namespace game
