/// One working day, played by touch from the menus to the end of the results, and what it came to.
#pragma once

#include "support/game/Player.h"

namespace campaign {

struct Shift {
    int day = 1;
    int sales = 0;
    /// With the second payment of Double Profits.
    int profit = 0;
    int served = 0;
    /// Given a wrong order, or gone without one.
    int lost = 0;
    int lowestCoins = 0;
    /// From customers and from new levels.
    int diamondsEarned = 0;
};

Shift workShift(support::GameRig& rig, support::Player& player);

int coinsOf(support::GameRig& rig);
int diamondsOf(support::GameRig& rig);

}  // namespace campaign
