/// What is carried from one working day to the next, and its saved form.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/Json.h"
#include "game/Configs/DecorStyles.h"
#include "game/Configs/ProductTypes.h"

namespace wfkit {
class JsonView;
}

namespace game {

struct DayStatistics {
    int income = 0;
    /// The income less what restocking cost; may be negative.
    int profit = 0;
    /// In percent.
    int satisfactionRate = 0;

    bool operator==(const DayStatistics&) const = default;
};

/// What is left on the counter. Whatever has no entry starts the next day full; 0 starts it empty.
struct StockRecord {
    /// The stock trays and side holders of all four categories.
    std::map<ProductType, int> trays;
    /// By pile, from 1.
    std::map<int, int> trayStacks;

    bool operator==(const StockRecord&) const = default;
};

/// What a day leaves behind.
struct DayRecord {
    int day = 1;
    DayStatistics statistics;
    StockRecord productsAmount;
    /// For the results tab; not saved.
    int totalSatisfiedCustomer = 0;
};

/// What a day that ran to its end still has to pay. It is saved with the day, and each part is cleared in the same save
/// that pays it: by the results tab, or else at the next start.
struct DayPayment {
    /// The day that earned it.
    int day = 0;
    /// Not yet added to the player's experience.
    int experience = 0;
    /// Coins still to be paid a second time, for the double-profit boost.
    int profit = 0;
    /// Levels that the experience has reached, whose diamonds are still to be paid.
    std::set<int> levels;

    bool isSettled() const { return experience == 0 && profit == 0 && levels.empty(); }
    bool operator==(const DayPayment&) const = default;
};

struct GameStateRecord {
    /// The next day to play.
    int day = 1;
    /// By day.
    std::map<int, DayStatistics> statistics;
    StockRecord productsAmount;
    StyleRecord style;
    /// The player levels whose diamonds have been paid.
    std::set<int> levelRewards;
    /// Saved only while something is owed.
    DayPayment owed;

    bool operator==(const GameStateRecord&) const = default;
};

engine::Json encodeGameState(const GameStateRecord& record);
/// Whatever is missing or makes no sense takes the value of a new game, and the rest is kept. The next day always comes
/// after the last one recorded.
GameStateRecord decodeGameState(wfkit::JsonView saved);

}  // namespace game
