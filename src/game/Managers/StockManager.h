/// What the counter holds on the next day: the breads, meats, extras, sides and serving trays that the upgrades allow,
/// less what the last day used. Every answer is worked out from the levels of the moment.
#pragma once

#include "game/Managers/GameConfigurations.h"

namespace game {

class Upgradables;
struct StockRecord;

class StockManager {
public:
    explicit StockManager(const Upgradables& upgradables) : upgradables_(upgradables) {}

    /// The types on sale, in the order of their trays.
    std::vector<ProductType> getAvailableTypes(Category category) const;

    TrayCategoryParams getAllAvailableData(Category category, const StockRecord& left) const;
    TrayData getSideTrayDataOfType(ProductType type, const StockRecord& left) const;
    TrayStackParams getTrayStackData(const StockRecord& left) const;

private:
    const Upgradables& upgradables_;
};

}  // namespace game
