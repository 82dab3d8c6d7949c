/// The two promises of the shipped numbers that a short run can show. tools/campaign checks the rest.
#include <gmock/gmock.h>

#include "game/Managers/GameManager.h"
#include "game/Managers/Upgradables.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "support/game/GameTest.h"
#include "support/game/MenuPlayer.h"
#include "support/game/Player.h"
#include "wfkit/Economy/WFCredits.h"

namespace game {
namespace {

class Balance : public support::GameTest {
protected:
    Balance() { opensTitle = true; }

    // Ends on the upgrades tab, so that a test can buy there or start another day. The statistics
    // of the day just played are the last in the list.
    DayStatistics workADay(support::Player& player) {
        menus.startDay();
        player.playDay();
        menus.goTo(Tab::kUpgrades);
        return context().gameManager.getStatistics().back();
    }

    support::MenuPlayer menus{*this};
};

TEST_F(Balance, ASlowNewcomerServesMostAndHasAnUpgradeAMinuteAfterTheFirstDay) {
    const auto priceOf = [this](const auto& kind) {
        return context().upgradables.paramsOf(kind.value).upgradeSoftCurrencyPrice;
    };
    // Takes the kind whose price in soft currency is lowest, with priceOf as the projection, so
    // the test follows the price table when the numbers change.
    const UpgradableKind cheapest = std::ranges::min(kUpgradableKindNames, {}, priceOf).value;

    support::Player newcomer(*this, {.pace = 2000ms, .mistakeRate = 0.1});
    EXPECT_GT(workADay(newcomer).satisfactionRate, 50);
    ASSERT_TRUE(menus.buy(cheapest));
    advance(1min);
    EXPECT_TRUE(menus.claim(cheapest));
}

TEST_F(Balance, WhoeverSpoilsHalfTheOrdersKeepsTradingFromAnEmptyShopAndDeepDebt) {
    // Every product is entered with an explicit 0, so that the save describes an empty shop and
    // does not merely leave products out.
    StockRecord nothing{.trayStacks = {{1, 0}}};
    for (const Category category : kCategories) {
        for (const ProductType product : typesOf(category)) nothing.trays[product] = 0;
    }
    context().gameManager.saveGame({.productsAmount = nothing});
    const int maxDebt = GameConstants::of(context()).kMaxDebt;
    const int halfOfIt = maxDebt / 2;
    // Starts halfway to the limit: were kMaxDebt 1000, the balance would be -500, and the profit
    // checked at the end would have to stay above -100.
    context().credits.setCredits(kCreditCoins, -halfOfIt);

    support::Player player(*this, {.pace = 1000ms, .mistakeRate = 0.1, .spoilRate = 0.5});
    constexpr int kDays = 8;
    for (int day = 0; day < kDays; ++day) workADay(player);

    const auto days = GameManager::calculateStatisticsData(context().gameManager.getStatisticsForNumberOfDays(kDays));
    // Both bounds are strict. The upper one makes sure that spoiling half the orders really costs
    // satisfaction.
    EXPECT_THAT(days.satisfactionRate, testing::AllOf(testing::Gt(15), testing::Lt(70)));
    EXPECT_GT(days.profit, -maxDebt / 10) << "a run of bad luck may cost a little, but not the credit that is left";
}

}  // namespace
}  // namespace game
