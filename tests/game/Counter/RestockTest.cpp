/*
 * Follows a source of goods from its last item to a bought restock, running the same tests on a
 * meat tray, a side tray and a pile. A test sets the amount with furnishWith or openWith, plays by
 * touch and time, then compares the stock's state with two lists that the constructor's listeners
 * fill: events for the stages of a restock and alerts for depletion. Changes to other fields of
 * day, such as boosts, must be made before furnishWith hands it over.
 */
#include "game/Counter/CounterTest.h"
#include "game/Screens/ScreenGame/Counter/SideTray.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Presentation/WFLoadingBar.h"
#include "wfkit/widgetLibrary/Button.h"

namespace game {
namespace {

using enum StockState;
using enum TrayEvent::Stage;

constexpr int kCapacity = 10;
constexpr int kPrice = 30;
constexpr engine::Millis kRestockTime = 3000ms;

/// Of the product under test, or with none of the first pile.
class Restocking : public CounterTest, public testing::WithParamInterface<std::optional<ProductType>> {
protected:
    Restocking() : day(upgradedShop()) {
        listeners_.push_back(
            runtime().events().on(kTrayEvent, [this](const TrayEvent& event) { events.push_back(event.stage); }));
        listeners_.push_back(context().notifications.registerListener(
            kTrayDepleatedNotification, [this](Category category, ProductType type, bool isDepleted) {
                EXPECT_EQ(category, categoryOf(type));
                // Comparing with an empty optional gives false, so alerts stays empty in the pile
                // run, as ifAlerting expects.
                if (type == GetParam()) alerts.push_back(isDepleted);
            }));
    }

    void furnishWith(int amount, engine::Millis restockTime = kRestockTime) {
        day.trayStackParams = {restockTime, kCapacity, kPrice, 1, {{1, amount}}};
        // Both categories are set alike, since the product under test may be in either.
        for (TrayCategoryParams* category : {&day.meatParams, &day.beveragesParams}) {
            category->restockTime = restockTime;
            category->totalAmount = kCapacity;
            for (TrayData& data : category->trays) data.initialAmount = amount, data.restockPrice = kPrice;
        }
        furnish(day);
    }
    Stock& openWith(int amount, engine::Millis restockTime = kRestockTime) {
        furnishWith(amount, restockTime);
        start();
        return stock();
    }
    // Asking for a tray again also chooses its tab, so a test that needs the tab left behind must
    // keep the reference it got at first.
    Stock& stock() { return GetParam() ? tray(*GetParam()) : pile(); }
    /// A pile raises no alert.
    std::vector<bool> ifAlerting(std::vector<bool> expected) { return GetParam() ? expected : std::vector<bool>{}; }

    GameConfigurations day;
    std::vector<TrayEvent::Stage> events;
    std::vector<bool> alerts;

private:
    engine::Subscriptions listeners_;
};

INSTANTIATE_TEST_SUITE_P(EveryKindOfStock, Restocking, testing::Values(kMeatType1, kFries, std::nullopt),
                         [](const auto& test) { return std::string(test.param ? nameOf(*test.param) : "Pile"); });

TEST_P(Restocking, RunsOutOnceTheHandIsBackAndIsFullAgainAfterItsTime) {
    Stock& source = openWith(1);
    drag(source.restPoint(), trashCan());
    EXPECT_EQ(source.state(), kStocked);
    letHandsReturn();
    EXPECT_EQ(source.state(), kEmpty);
    EXPECT_EQ(alerts, ifAlerting({true}));

    tap(source.restockButton());
    EXPECT_FALSE(source.restockButton().isShown());
    EXPECT_TRUE(source.restockBar().isShown());
    // At 2950ms nothing has arrived; 150ms later the 3000ms are over and the whole capacity comes
    // at once.
    advance(kRestockTime - 50ms);
    EXPECT_EQ(source.currentAmount(), 0);
    EXPECT_THAT(events, ElementsAre(kBegan));

    advance(150ms);
    EXPECT_EQ(source.currentAmount(), kCapacity);
    EXPECT_FALSE(source.restockBar().isShown());
    EXPECT_THAT(events, ElementsAre(kBegan, kEnded));
    EXPECT_EQ(alerts, ifAlerting({true, false}));
    EXPECT_EQ(timesPlayed(kSFXRestockReady), 1);
    carry(source, trashCan());
    EXPECT_EQ(source.currentAmount(), kCapacity - 1);
}

TEST_P(Restocking, TheLastItemCanBeTakenAgainEvenIfItsTabWasChosenWhileItRodeBack) {
    Stock& source = openWith(1);
    drag(source.restPoint(), kNowhere);
    // Called to choose the tab while the item is still on its way back, not for its result.
    stock();
    letHandsReturn();
    EXPECT_EQ(source.state(), kStocked);
    carry(source, trashCan());
    EXPECT_EQ(source.state(), kEmpty);
}

TEST_P(Restocking, IsAllowedOnDebtUpToTheLimit) {
    Stock& source = openWith(0);
    // With this balance, paying kPrice lands exactly on -kMaxDebt, the lowest allowed; one coin
    // less is refused.
    const int least = kPrice - GameConstants::of(context()).kMaxDebt;
    context().credits.setCredits(kCreditCoins, least - 1);
    tap(source.restockButton());
    EXPECT_EQ(source.state(), kEmpty);
    context().credits.setCredits(kCreditCoins, least);
    tap(source.restockButton());
    EXPECT_EQ(source.state(), kRestock);
}

TEST_P(Restocking, WaitsOutAPauseAndIsAbandonedAtTheStop) {
    Stock& source = openWith(0);
    const engine::DisplayObject& fill = source.restockBar().fillImage();
    tap(source.restockButton());
    advance(1s);
    pauseDay();
    const double pausedAt = fill.x;
    advance(10s);
    EXPECT_EQ(fill.x, pausedAt);
    resumeDay();
    advance(1s);
    // One running second moves the fill by 20; the ten paused seconds added nothing, though they
    // are longer than the restock.
    EXPECT_NEAR(fill.x - pausedAt, 20, 0.5);

    // A stop drops the restock for good: no goods and no kEnded.
    context().notifications.notify(kStopObjects);
    advance(10s);
    EXPECT_EQ(source.currentAmount(), 0);
    EXPECT_THAT(events, ElementsAre(kBegan));
}

TEST_P(Restocking, WithoutARestockTimeOnlyTheEndIsAnnounced) {
    Stock& source = openWith(0, 0ms);
    tap(source.restockButton());
    step();
    EXPECT_EQ(source.currentAmount(), kCapacity);
    EXPECT_THAT(events, ElementsAre(kEnded));
}

TEST_P(Restocking, AnEmptyStartIsReportedWhenTheDayStarts) {
    furnishWith(0);
    advance(1s);
    EXPECT_THAT(alerts, IsEmpty());
    start();
    EXPECT_EQ(alerts, ifAlerting({true}));
}

TEST_P(Restocking, TheMegaRestockBoostFillsWhatWasLeftEmpty) {
    day.boosts.MegaRestockBoost = true;
    EXPECT_EQ(openWith(0).currentAmount(), kCapacity);
    EXPECT_FALSE(stock().restockButton().isShown());
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_P(Restocking, EndingBehindAnotherTabLeavesOnlyAPileReady) {
    Stock& source = openWith(0);
    tap(source.restockButton());
    showTab(Category::kBreads);
    advance(kRestockTime + 100ms);
    EXPECT_EQ(source.state(), kStocked);
    // True for the pile alone, since an empty GetParam() stands for it. The kept reference is used
    // because stock() would choose the tab again.
    EXPECT_EQ(source.isReady(), !GetParam());
    EXPECT_TRUE(stock().isReady());
}

TEST_F(CounterTest, ASideTraysLampsCountWhatIsGoneInFifths) {
    GameConfigurations day = newShop();
    day.beveragesParams.totalAmount = 10;
    day.beveragesParams.trays = {{.productId = kFries, .initialAmount = 5}};
    open(day);
    auto& fries = dynamic_cast<SideTray&>(tray(kFries));
    std::vector<int> lamps;
    while (fries.showsSide()) {
        touchDown(fries.restPoint());
        lamps.push_back(fries.litLamps());
        touchUp(trashCan());
        letHandsReturn();
    }
    // The held item still counts, so the amounts are 5 down to 1 of 10. What is gone rounds down
    // to whole fifths: with 5 left, 2.5 fifths are taken as 2, and 5 - 2 = 3 lamps stay lit; with
    // 1 left, 4.5 becomes 4 and one lamp stays.
    EXPECT_THAT(lamps, ElementsAre(3, 2, 2, 1, 1));
    EXPECT_EQ(fries.litLamps(), 0);
}

}  // namespace
}  // namespace game
