/*
 * Plays one day through the menus and gathers its outcome from three sources: customer events
 * counted while it runs, balances read around it, and the manager's statistics. The statistics and
 * the final diamonds are read only after the results are left, since that is when the last
 * payments arrive.
 */
#include "campaign/Shift.h"

#include <algorithm>

#include "game/Managers/GameManager.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "support/game/MenuPlayer.h"
#include "wfkit/Economy/WFCredits.h"

namespace campaign {

using namespace game;

Shift workShift(support::GameRig& rig, support::Player& player) {
    const GameManager& manager = rig.context().gameManager;
    Shift shift{.day = manager.getCurrentDay(), .lowestCoins = coinsOf(rig)};
    const int diamondsBefore = diamondsOf(rig);
    const auto outcomes = rig.runtime().events().on(kCustomerEvent, [&shift](const CustomerEvent& event) {
        using enum CustomerEvent::Phase;
        if (event.phase != kOnMakingOrder) ++(event.phase == kOnRightOrder ? shift.served : shift.lost);
    });

    support::MenuPlayer menus(rig);
    menus.startDay();
    // The condition never asks to stop. It is there to sample the balance, so that a dip in the
    // middle of the day lowers the minimum even when the coins recover later.
    player.playUntil([&] {
        shift.lowestCoins = std::min(shift.lowestCoins, coinsOf(rig));
        return false;
    });
    // Leaving the results pays whatever they still owe.
    menus.goTo(Tab::kUpgrades);

    const DayStatistics statistics = manager.getStatisticsForNumberOfDays(1).front();
    shift.sales = statistics.income;
    shift.profit = statistics.profit;
    shift.diamondsEarned = diamondsOf(rig) - diamondsBefore;
    return shift;
}

int coinsOf(support::GameRig& rig) {
    return static_cast<int>(rig.context().credits.getCredits(kCreditCoins));
}

int diamondsOf(support::GameRig& rig) {
    return static_cast<int>(rig.context().credits.getCredits(kCreditDiamonds));
}

}  // namespace campaign
