#include "game/Screens/ScreenGame/EndGameParams.h"

#include <algorithm>
#include <cmath>

namespace game {

int experienceForDay(const EndGameParams& results) {
    // The order of the products decides the rounding: 100 sales at 29 % give 28.
    const double earned = std::floor(std::max(results.totalSales, 0) * (results.totalSatisfaction * 0.01));
    return std::max(static_cast<int>(earned), 1) + results.bonusXP;
}

DayPayment paymentFor(const EndGameParams& results) {
    const bool doublesProfit = results.doubledProfit && results.totalProfit > 0;
    return {
        .day = results.day, .experience = experienceForDay(results), .profit = doublesProfit ? results.totalProfit : 0};
}

}  // namespace game
