/// The state of the game between two days. It answers the configuration of the next day, stores what a day leaves and
/// what it still owes, and saves every change at once as one record of the settings. What a day owes is paid once:
/// whatever of it is left at a start is paid then.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameConfigurations.h"
#include "game/Managers/GameStateRecord.h"

namespace game {

struct GameContext;

class GameManager {
public:
    /// The record is saved under `key`.
    explicit GameManager(const GameContext& context, std::string key = "GameState");

    GameConfigurations getGameConfigurations() const;
    /// Uses the boosts up. A day calls it as it starts, when it already has its configuration.
    void resetAllBoosts();

    /// The next day to play.
    int getCurrentDay() const { return record_.day; }
    const StockRecord& getProductsAmountSavedInfo() const { return record_.productsAmount; }
    /// Counts the day as played. Saving it again replaces what it left.
    void saveGame(const DayRecord& day);

    DecorStyle getStyle(StyleSlot slot) const { return record_.style[slot]; }
    void saveStyle(DecorStyle style);

    /// Oldest first.
    std::vector<DayStatistics> getStatistics() const;
    /// The last `days`; none at all until that many have been played.
    std::vector<DayStatistics> getStatisticsForNumberOfDays(int days) const;
    /// The total income and profit, and the mean satisfaction.
    static DayStatistics calculateStatisticsData(std::span<const DayStatistics> days);
    /// Does nothing for a day that was not saved.
    void updateProfitOfDay(int profit, int day);

    /// Pays the diamonds for reaching a level and returns their number; nothing when they have been paid before.
    std::optional<int> giveRewardForLevel(int level);

    /// Records what a day that ran to its end still has to pay. Whatever an earlier day still owed is paid first.
    void owe(const DayPayment& payment);
    const DayPayment& owed() const { return record_.owed; }
    /// Pays the owed profit once more and stores the doubled profit as the day's; returns the coins paid.
    int payOwedProfit();
    /// Adds the owed experience, and notes the levels it reaches as owed until their diamonds are paid. Without owed
    /// experience nothing changes.
    ExperienceUpdate addOwedExperience();

    /// Back to day 1. Coins and diamonds above the starting amounts stay, and so does the freedom from advertisements.
    void resetGame();

    /// From a player level on, the chance that an arrival is a special customer.
    struct EventChance {
        int level = 1;
        double chance = 0;
    };

private:
    SessionBoosts sessionBoosts() const;
    DayClockParams dayClockParams() const;
    double chanceOfEvent() const;
    void resetCredits();
    /// Pays all that is owed, in one save.
    void settle();
    void load();
    void save();

    const GameContext& context_;
    const std::string key_;
    /// From level 1; the last one repeats.
    std::vector<int> diamondRewardForLevel_;
    std::vector<EventChance> eventChanceForLevel_;
    GameStateRecord record_;
};

}  // namespace game
