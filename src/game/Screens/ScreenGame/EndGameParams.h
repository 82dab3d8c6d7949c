/// What a day that ran to its end hands to the between-days scene. A day that was quit hands over nothing.
#pragma once

#include "engine/scene/Scenes.h"
#include "game/Managers/GameStateRecord.h"

namespace game {

struct EndGameParams : engine::SceneParams {
    static constexpr int kResultsTab = 4;

    int bonusXP = 0;
    /// The day just played.
    int day = 1;
    int totalSales = 0;
    /// May be negative.
    int totalProfit = 0;
    /// In percent.
    int totalSatisfaction = 0;
    /// From 1.
    int initialTab = kResultsTab;
    bool doubledProfit = false;
    /// Those who were served right and paid in coins.
    int totalSatisfiedCustomer = 0;
};

/// The sales weighted by the satisfaction, at least 1, and the bonus.
int experienceForDay(const EndGameParams& results);
/// What the day earns beyond the coins it took in: its experience, and its profit once more with the double-profit
/// boost, unless that is a loss.
DayPayment paymentFor(const EndGameParams& results);

}  // namespace game
