/*
 * Adds experience on top of WFPlayerLevelManager and reports what the gain did. increaseExp
 * records level and percentage, adds the points, records both again, then passes the pair to
 * listeners and a level gain to analytics. Separately, two constant tables turn a level into a
 * medal or a place in a ranking, using nothing but the level passed in.
 */
#include "game/Managers/ExperienceManager.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/Runtime.h"
#include "game/Configs/LevelTable.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Context.h"

namespace game {
namespace {

wfkit::PlayerLevelParams playerLevelManagerConfig() {
    return {.key = "GamePlayerLevelManagerSaveKey",
            .initialLevel = 1,
            .minLevel = 1,
            .initialExperience = 0,
            .initialExperienceToLevelUp = 10,
            .experienceProgression = {
                .type = wfkit::ProgressionType::kTabledProgression,
                .progressionTable = {0,    10,   90,   90,   120,  120,  160,  200,  200,  240,  300, 300,
                                     300,  300,  400,  480,  480,  480,  480,  700,  700,  700,  700, 700,
                                     1200, 1200, 1350, 1350, 1500, 2200, 2200, 2400, 2600, 2800, 3750}}};
}

// Has gaps, unlike kStatusForLevel: level 1 comes before the first row, so a badge is optional.
constexpr auto kRankForLevel = std::to_array<MedalRecord>({
    {2, "bronze1", "medal_bronze01"},
    {7, "bronze2", "medal_bronze02"},
    {12, "silver1", "medal_silver01"},
    {21, "silver2", "medal_silver02"},
    {30, "gold1", "medal_gold01"},
    {40, "gold2", "medal_gold02"},
});

/// A row for each level, from 1.
constexpr auto kStatusForLevel = [] {
    // The three climbs below supply 12 + 18 + 10 = 40 ranks. One more would make at() fail, and
    // with it the build, as this runs at compile time.
    std::array<TopStatus, 40> rows;
    int level = 0;
    const auto climb = [&](std::string_view region, std::initializer_list<int> ranks) {
        for (const int rank : ranks) {
            TopStatus& row = rows.at(static_cast<std::size_t>(level));
            // The row was picked with the old count, so index 0 becomes level 1, and the first
            // "country" rank, 50, lands on level 13.
            row = {++level, rank, region};
        }
    };
    climb("city", {50, 40, 30, 25, 20, 15, 10, 5, 4, 3, 2, 1});
    climb("country", {50, 45, 40, 35, 30, 25, 20, 15, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    climb("world", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    return rows;
}();

}  // namespace

ExperienceManager::ExperienceManager(const wfkit::Context& context)
    : WFPlayerLevelManager(context.settings, context.runtime.events(), playerLevelManagerConfig()),
      notifications_(context.notifications),
      analytics_(context.analytics) {}

double ExperienceManager::getCurrentExpPercent() const {
    const double needed = getTotalExpForCurrentLevel();
    // From 0 to 100: 25 points of 100 give 25. The test avoids dividing by zero when a level needs
    // no points.
    return needed > 0 ? getExperienceDelta() / needed * 100 : 0;
}

ExperienceUpdate ExperienceManager::increaseExp(double amount) {
    // Has to be taken before the points are added, which changes both values.
    ExperienceUpdate update{.initialLevel = getLevel(), .initialExperiencePercent = getCurrentExpPercent()};
    increaseExperience(amount);
    update.finalLevel = getLevel();
    update.finalExperiencePercent = getCurrentExpPercent();

    notifications_.notify(notification, update);
    // Several levels gained at once send one event: from 3 to 5 reports just 5.
    if (update.finalLevel > update.initialLevel) {
        analytics_.sendEventHit("Game Over", "Level Up", std::to_string(update.finalLevel), update.finalLevel);
    }
    return update;
}

std::optional<MedalRecord> ExperienceManager::getBadgeForLevel(int level) {
    return lastReached(kRankForLevel, level);
}

TopStatus ExperienceManager::getStatusForLevel(int level) {
    // A level with no row reached falls back to level 1's, "city" rank 50.
    return lastReached(kStatusForLevel, level).value_or(kStatusForLevel.front());
}

}  // namespace game
