/// The older way to model an upgrade: an item lists one catalogue product for each level, and stands at the highest
/// level whose product has been bought. `Level` is any record with that product's name in a member `product`.
#pragma once

#include <optional>
#include <vector>

#include "wfkit/Store/WFProducts.h"

namespace wfkit::WFUpgradableItems {

template <class Level>
struct Item {
    std::vector<Level> levels;
};

struct Progress {
    int currentLevel = 1;
    int maxLevel = 0;
};

/// A copy of a level's record, with its place in the item.
template <class Level>
struct ItemLevel : Level, Progress {
    const Item<Level>* item = nullptr;
};

/// Level 1 when nothing has been bought.
template <class Level>
Progress getCurrentLevelForItem(WFProducts& products, const Item<Level>& item) {
    Progress progress;
    for (const Level& level : item.levels) {
        ++progress.maxLevel;
        const WFProduct* product = products.getProduct(level.product);
        if (product && products.alreadyBoughtProduct(*product)) progress.currentLevel = progress.maxLevel;
    }
    return progress;
}

/// Nothing for a level that the item does not have.
template <class Level>
std::optional<ItemLevel<Level>> getItemLevel(const Item<Level>& item, int level) {
    const int maxLevel = static_cast<int>(item.levels.size());
    if (level < 1 || level > maxLevel) return std::nullopt;
    return ItemLevel<Level>{item.levels[static_cast<std::size_t>(level - 1)], {level, maxLevel}, &item};
}

template <class Level>
std::optional<ItemLevel<Level>> getItem(WFProducts& products, const Item<Level>& item) {
    return getItemLevel(item, getCurrentLevelForItem(products, item).currentLevel);
}

}  // namespace wfkit::WFUpgradableItems
