/*
 * Ties the clocks, which are stored by name, to the kinds of upgrades. The queries go through
 * `getActiveClocks`, which translates the names, and then split the clocks by the seconds left:
 * above 0 is under way, 0 or less is ready to claim. Nothing here removes an ended clock on its
 * own, except the clean-up at construction.
 */
#include "game/Managers/RealWorldClocksManager.h"

#include <algorithm>

#include "game/Managers/Upgradables.h"
#include "wfkit/Context.h"

namespace game {

RealWorldClocksManager::RealWorldClocksManager(const wfkit::Context& context, const Upgradables& upgradables,
                                               std::string fileName, std::string_view notificationPrefix,
                                               engine::Millis tick)
    : WFRealWorldClocks(context, context.tableToDisk,
                        {.filename = std::move(fileName),
                         .tickDelay = tick,
                         .notificationsPrefix = {std::string(notificationPrefix)}}),
      upgradables_(upgradables) {
    // The clean-up asks `upgradables` for current levels, so that object must be ready before this
    // one is built.
    gameObject_start();
    dropUnclaimableClocks();
}

std::map<UpgradableKind, wfkit::Clock> RealWorldClocksManager::getActiveClocks() const {
    std::map<UpgradableKind, wfkit::Clock> clocks;
    for (const auto& [key, clock] : getAllClocks()) {
        // A name that belongs to no kind is skipped, so callers see only clocks of known upgrades.
        if (const auto kind = engine::valueOf(kUpgradableKindNames, key)) clocks.emplace(*kind, clock);
    }
    return clocks;
}

std::vector<CraftInfo> RealWorldClocksManager::getIncompletedCraftsNames() const {
    std::vector<CraftInfo> crafts;
    for (const auto& [kind, clock] : getActiveClocks()) {
        const engine::Seconds left{getValuesOf(clock).secondsLeft()};
        if (left <= 0s) continue;
        const std::string title = upgradables_[kind].getLevelInfo().infoTitle;
        crafts.push_back({.name = title.empty() ? "upgradable" : title, .timeToEnd = left});
    }
    return crafts;
}

bool RealWorldClocksManager::haveCompletedCrafts() const {
    return std::ranges::any_of(
        getActiveClocks(), [this](const auto& entry) { return this->getValuesOf(entry.second).secondsLeft() <= 0; });
}

/// No cell offers to claim such a clock, so it would keep the "upgrade ready" alert on for ever.
void RealWorldClocksManager::dropUnclaimableClocks() {
    for (const auto& [key, clock] : getAllClocks()) {
        const std::optional<UpgradableKind> kind = engine::valueOf(kUpgradableKindNames, key);
        // The test of `kind` comes first because the second one dereferences it. The base class's
        // `clearClock` takes the name, as an unknown clock has no kind to pass.
        if (!kind || upgradables_[*kind].isMaxed()) WFRealWorldClocks::clearClock(key);
    }
}

}  // namespace game
