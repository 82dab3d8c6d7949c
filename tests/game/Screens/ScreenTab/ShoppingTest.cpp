/*
 * Buys upgrades, boosts and decor through the menus and compares the purse, the cells and what the
 * game has saved. An upgrade is paid for, waits on a clock and takes effect when claimed or
 * hurried. The Upgrades tests also block the save file and kill the game, to show that a price and
 * what it buys are stored together or not at all. In those tests the order is refuseSaving, the
 * change, kill, allowSaving, enter.
 */
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Screens/Popups/PopupShop.h"
#include "game/Screens/ScreenTab/ScreenTabTest.h"
#include "game/Screens/ScreenTab/ShopPreview.h"
#include "game/Screens/ScreenTab/StyleSelector.h"
#include "game/Screens/ScreenTab/UpgradeAlert.h"
#include "game/Utils/InfoBalloon.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Store/WFProducts.h"

namespace game {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

class Upgrades : public ScreenTabTest {
protected:
    using State = CellUpgradableItem::State;
    static constexpr auto kKind = UpgradableKind::kUpgradableSidesType;

    int level() { return context().upgradables[kKind].getLevel(); }
    UpgradableParams params() { return context().upgradables.paramsOf(kKind); }
    State state() { return menus.upgradeCell(kKind).clockState(); }

    /// Stands for an end of the game before what it writes is committed.
    void refuseSaving() { reader_ = saved.holdReading(); }
    // Call it after kill, so that the blocked change is lost with the game, and before enter, so
    // that the next run can save.
    void allowSaving() { reader_.reset(); }
    /// A change saved in one transaction, which nothing can come between.
    void expectSavedAtOnce(const std::function<bool()>& change) {
        // The difference must be exactly 1. With two commits, a game ending between them would
        // keep half of the change, such as the price without the upgrade.
        const std::uint32_t before = saved.commits();
        ASSERT_TRUE(change());
        EXPECT_EQ(saved.commits() - before, 1u);
    }

    const support::SavedFiles saved{device};

private:
    // While this is held, the game's writes cannot be committed. It is declared after saved and is
    // therefore destroyed before it.
    std::unique_ptr<wfkit::Database> reader_;
};

TEST_F(Upgrades, AreBoughtWaitedForAndClaimed) {
    setPurse(params().upgradeSoftCurrencyPrice, 0);
    enter();
    ASSERT_TRUE(menus.buy(kKind));
    EXPECT_EQ(coins(), 0);

    // The alert is looked for from another tab. It has to stay hidden while the clock runs and
    // appear when the clock ends.
    menus.goTo(Tab::kRecords);
    EXPECT_EQ(state(), State::kActivated);
    EXPECT_FALSE(only<UpgradeAlert>().isShown());
    advance(params().upgradeTime + 200ms);
    EXPECT_EQ(state(), State::kFinished);
    EXPECT_TRUE(only<UpgradeAlert>().isShown());
    EXPECT_EQ(timesPlayed(kSFXUpgradeReady), 1);
    // The end of the wait does not raise the level; the claim below does.
    EXPECT_EQ(level(), 1);

    ASSERT_TRUE(menus.claim(kKind));
    advance(500ms);
    EXPECT_EQ(level(), 2);
    EXPECT_THAT(tracker.take(), IsSupersetOf({"event|Upgrades|Upgrade|kUpgradableSidesType|-",
                                              "event|Upgrades|Claim Upgrade|kUpgradableSidesType|-"}));
    EXPECT_EQ(state(), State::kDeactivated);
    EXPECT_FALSE(only<UpgradeAlert>().isShown());
}

TEST_F(Upgrades, AClaimIsSavedWithTheEndOfItsClockOrNotAtAll) {
    setPurse(params().upgradeSoftCurrencyPrice, 0);
    enter();
    ASSERT_TRUE(menus.buy(kKind));
    advance(params().upgradeTime + 200ms);
    refuseSaving();
    ASSERT_TRUE(menus.claim(kKind));
    // The running game already counts the claim, although nothing could be saved. After the kill,
    // level 1 and the finished clock must both be back, so that the claim can be made again.
    EXPECT_EQ(level(), 2);
    kill();

    allowSaving();
    enter();
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(state(), State::kFinished);
    expectSavedAtOnce([&] { return menus.claim(kKind); });
    advance(500ms);
    // Killed rather than quit, so the claim has to be in the file already, without help from an
    // orderly end.
    kill();
    enter();
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(state(), State::kDeactivated);
}

TEST_F(Upgrades, AreStartedAndHurriedWithTheirPriceOrNotAtAll) {
    const int price = params().upgradeSoftCurrencyPrice;
    const int hurryPrice = params().upgradeHardCurrencyHurryPrice;
    setPurse(price, hurryPrice);
    enter();
    refuseSaving();
    ASSERT_TRUE(menus.buy(kKind));
    kill();
    allowSaving();
    enter();
    // The purchase was lost as a whole: the coins are back and no clock runs. Either one alone
    // would mean a free upgrade or a price paid for nothing.
    EXPECT_EQ(coins(), price);
    EXPECT_EQ(state(), State::kDeactivated);

    expectSavedAtOnce([&] { return menus.buy(kKind); });
    refuseSaving();
    ASSERT_TRUE(menus.hurry(kKind));
    kill();
    allowSaving();
    enter();
    // The same for hurrying: the diamonds are kept, the level is still 1 and the clock from the
    // saved purchase goes on.
    EXPECT_EQ(diamonds(), hurryPrice);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(state(), State::kActivated);
    expectSavedAtOnce([&] { return menus.hurry(kKind); });
}

TEST_F(Upgrades, OfferTheShopWhenAPriceIsTooHigh) {
    const int price = params().upgradeSoftCurrencyPrice;
    // One coin short, the nearest case that must be refused. The button is tapped directly here,
    // to see the shop open in place of a purchase.
    setPurse(price - 1, 0);
    enter();
    tap(*menus.upgradeCell(kKind).actionButton());
    EXPECT_EQ(findAll<PopupShop>().size(), 1);
    menus.press("btClose");
    EXPECT_EQ(state(), State::kDeactivated);

    setPurse(price, params().upgradeHardCurrencyHurryPrice - 1);
    ASSERT_TRUE(menus.buy(kKind));
    EXPECT_FALSE(menus.hurry(kKind));
    EXPECT_EQ(state(), State::kActivated);
}

TEST_F(Upgrades, CanAllBeReachedReadAboutAndHurriedToTheirTop) {
    setPurse(1e8, 1e6);
    enter();
    for (const auto& [kind, name] : kUpgradableKindNames) {
        while (!context().upgradables[kind].isMaxed()) {
            tap(menus.upgradeCell(kind).localToContent());
            const engine::Group& balloon = only<InfoBalloon>().balloon();
            // The balloon is as tall as its first child as long as nothing sticks out of it;
            // longer text would make the group taller than that child.
            ASSERT_EQ(balloon.height(), balloon.child(0).height()) << "the text overflows: " << name;
            ASSERT_LE(balloon.contentBounds().xMax, context().screen.screenRight) << name;
            ASSERT_LE(balloon.contentBounds().yMax, context().screen.screenBottom + 1e-6) << name;

            ASSERT_TRUE(menus.buy(kind)) << name;
            // Worked out before the hurry, which raises the level and with it may change the price
            // that paramsOf returns.
            const double left = diamonds() - context().upgradables.paramsOf(kind).upgradeHardCurrencyHurryPrice;
            ASSERT_TRUE(menus.hurry(kind)) << name;
            ASSERT_EQ(diamonds(), left) << name;
        }
        EXPECT_EQ(menus.upgradeCell(kind).clockState(), State::kCompleted) << name;
    }
}

TEST_F(Upgrades, ShowTheTimeLeftFromTheirFirstFrame) {
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds, and the fraction is cut off: 01:02:05.
    // Hours run on past 99, as in 101:00:00, and a huge time stops at 9999:59:59.
    context().upgradeClocks.setClock(kKind, 3725900ms);
    context().upgradeClocks.setClock(UpgradableKind::kUpgradableSidesTraySpace, 101h + 900ms);
    const double now = context().runtime.wallClock();
    context().upgradeClocks.setAbsoluteClock(nameOf(UpgradableKind::kUpgradableBreadTraySpace), {now, 1e300});
    // Goes to the scene without enter, which would wait for the screen and miss the first frames.
    context().runtime.scenes().gotoScene(std::string(tabScreenFile));
    step(3);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"01:02:05", "101:00:00", "9999:59:59"}));
}

TEST_F(Upgrades, GiveADragToTheListAndExplainThemselvesOnATap) {
    setPurse(1e6, 0);
    enter();
    const CellUpgradableItem& cell = menus.upgradeCell(kKind);
    tap(cell.localToContent());
    EXPECT_TRUE(shows(context().upgradables[kKind].getLevelInfo().infoTitle));

    const Vec2 price = cell.actionButton()->contentBounds().center();
    // The finger travels 10 units here and 9 in the next drag. The first counts as a drag and buys
    // nothing, the second still counts as a tap and starts the upgrade.
    drag(price - Vec2{5, 0}, price + Vec2{5, 0});
    EXPECT_EQ(cell.clockState(), State::kDeactivated);
    drag(price - Vec2{4.5, 0}, price + Vec2{4.5, 0});
    EXPECT_EQ(cell.clockState(), State::kActivated);

    // Starting on the price button, an upward drag must move the list with it and not press the
    // button.
    drag(price, price - Vec2{0, 50});
    EXPECT_LT(cell.actionButton()->contentBounds().center().y, price.y - 30);
    EXPECT_TRUE(findAll<PopupShop>().empty());
}

TEST_F(Upgrades, TakeNoDiamondsForAWaitThatEndsUnderTheFinger) {
    setPurse(0, 100);
    context().upgradeClocks.setClock(kKind, 3s);
    enter();
    const Vec2 price = menus.upgradeCell(kKind).actionButton()->contentBounds().center();
    // The finger goes down on the price of hurrying with 3 seconds left and comes up after 4, when
    // there is nothing left to hurry.
    touchDown(price);
    advance(4s);
    touchUp(price);
    EXPECT_EQ(diamonds(), 100);
    EXPECT_EQ(state(), State::kFinished);
}

TEST_F(Upgrades, RaiseNoAlertUntilTheResultsAreLeft) {
    // A clock of 0s is over from the start, so it is the open results page that holds the alert
    // back.
    context().upgradeClocks.setClock(kKind, 0s);
    endDay({10, 5, 50});
    EXPECT_FALSE(only<UpgradeAlert>().isShown());
    menus.press("NEXT");
    advance(200ms);
    EXPECT_TRUE(only<UpgradeAlert>().isShown());
}

using Boosts = ScreenTabTest;

TEST_F(Boosts, AreLockedBoughtKeptAndRefunded) {
    using enum CellBoostItem::State;
    const BoostInfo& restock = infoOf(Boost::kMegaRestock);
    const wfkit::CreditEntry price = context().products.getProduct(restock.product)->chargeCredits->front();
    wfkit::WFCredits& credits = context().credits;
    reachLevel(4);
    // One short of the price, so the pick below fails; the single credit added later makes it
    // succeed and empties the purse.
    credits.setCredits(price.name, price.quantity - 1);
    enter();

    tap(menus.boostCell(Boost::kHappyTime).cellButton());
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Boost Locked", "Reach level 5\nto unlock this boost"}));
    EXPECT_FALSE(menus.pickBoost(restock.boost));

    credits.addCredits(price.name, 1);
    EXPECT_TRUE(menus.pickBoost(restock.boost));
    EXPECT_EQ(credits.getCredits(price.name), 0);

    menus.goTo(Tab::kStyles);
    ASSERT_EQ(menus.boostCell(restock.boost).state(), kSelected);
    // A second tap on a selected boost gives the full price back and takes away the boost's own
    // credit, so nothing is left over for free.
    tap(menus.boostCell(restock.boost).cellButton());
    EXPECT_EQ(menus.boostCell(restock.boost).state(), kInitial);
    EXPECT_EQ(credits.getCredits(price.name), price.quantity);
    EXPECT_EQ(credits.getCredits(restock.credit), 0);
}

TEST_F(Boosts, AreAnnouncedOneForEachVisit) {
    reachLevel(8);
    enter();
    for (int visit = 0; visit < 4; ++visit) {
        menus.goTo(Tab::kBoosts);
        // The counts after the four visits are 1, 2, 3 and 3: one announcement a visit until the
        // three listed below are used up.
        EXPECT_EQ(std::ssize(menus.tutorialsRead()), std::min(visit + 1, 3));
        menus.goTo(Tab::kUpgrades);
    }
    EXPECT_THAT(menus.tutorialsRead(),
                ElementsAre(HasSubstr("BOOSTERS"), HasSubstr("Happy Time"), HasSubstr("Combo Meal")));
}

class Decor : public ScreenTabTest {
protected:
    static constexpr DecorStyle kOldWall{StyleSlot::kWall, 1};
    static constexpr DecorStyle kNewWall{StyleSlot::kWall, 2};

    DecorStyle savedWall() { return context().gameManager.getStyle(StyleSlot::kWall); }
    DecorStyle previewedWall() { return only<ShopPreview>().styles().wallStyle; }
};

TEST_F(Decor, ThatIsNotOwnedIsOnlyTriedOn) {
    // One coin short, so the wall can be tried on in the preview but not bought, and a tap on the
    // preview takes it off again.
    setPurse(kNewWall.price() - 1, 0);
    enter();
    EXPECT_FALSE(menus.buyStyle(kNewWall));
    EXPECT_EQ(previewedWall(), kNewWall);
    tap(only<ShopPreview>().localToContent({-180, -80}));
    EXPECT_EQ(previewedWall(), kOldWall);

    const StyleSelector& walls = menus.tryOn(kNewWall);
    // Turning to another slot drops the wall that was being tried on and dims its selector.
    // Leaving the tab then must leave the saved styles at their defaults.
    menus.tryOn({StyleSlot::kTray, 3});
    EXPECT_EQ(walls.currentState(), StyleSelector::State::kButtonState);
    EXPECT_LT(walls.alpha, 1);
    EXPECT_EQ(previewedWall(), kOldWall);
    menus.goTo(Tab::kRecords);
    EXPECT_EQ(context().gameManager.getGameConfigurations().styleData, StyleRecord{});
}

TEST_F(Decor, IsPaidForOnceAndSavedWheneverItIsShown) {
    setPurse(kNewWall.price(), 0);
    enter();
    ASSERT_TRUE(menus.buyStyle(kNewWall));
    EXPECT_EQ(coins(), 0);
    advance(200ms);
    EXPECT_FALSE(shows(std::to_string(kNewWall.price())));

    // A wall already owned is saved as soon as it is tried on, with no purchase.
    menus.tryOn(kOldWall);
    EXPECT_EQ(savedWall(), kOldWall);
    // The purse is filled again so that a second charge would show: the price must still be there
    // after the wall is chosen anew.
    setPurse(kNewWall.price(), 0);
    EXPECT_TRUE(menus.buyStyle(kNewWall));
    EXPECT_EQ(coins(), kNewWall.price());
}

TEST_F(Decor, OfEverySlotCanBeBoughtAndAnObjectTakenAway) {
    setPurse(1e7, 0);
    enter();
    for (const StyleSlot slot : kStyleSlots) {
        const DecorStyle last = stylesOf(slot).back();
        EXPECT_TRUE(menus.buyStyle(last)) << last.productName();
        EXPECT_EQ(only<ShopPreview>().styles()[slot], last);
    }
    // Choosing kNone clears the slot in the saved game too, not just in the preview.
    menus.tryOn({StyleSlot::kTopObject, DecorStyle::kNone});
    EXPECT_TRUE(context().gameManager.getStyle(StyleSlot::kTopObject).isNone());
}

}  // namespace
}  // namespace game
