/*
 * Checks the between-days scene as a whole: the tab it opens on, the back key, the offer to remove
 * advertisements, and how it stands up to random touches. TabLooks then walks one game through the
 * tabs at three screen sizes, and look takes a snapshot and checks the layout at each stop. Its
 * steps build on each other, so moving one changes what the later pictures show.
 */
#include "game/Screens/ScreenTab/ScreenTabTest.h"

#include "engine/core/Random.h"
#include "engine/ui/Dialogs.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Screens/Popups/PopupTutorial.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "game/WFConfig/WFProductsConfig.h"
#include "wfkit/Presentation/WFScrollList.h"
#include "wfkit/Store/ShopNotifications.h"
#include "wfkit/Store/WFProducts.h"

namespace game {
namespace {

TEST_F(ScreenTabTest, ADaysTutorialOpensItsTabUntilItHasBeenClosed) {
    saveDays(2, {10, 5, 50});
    // The second visit comes without the tutorial having been closed, so it must open the styles
    // tab again. Once it is read, the scene opens on upgrades.
    for (int visit = 0; visit < 2; ++visit) {
        enter();
        EXPECT_EQ(menus.currentTab(), Tab::kStyles);
        EXPECT_TRUE(shows("CUSTOMIZE YOUR SHOP!"));
        EXPECT_EQ(findAll<PopupTutorial>().size(), 1);
    }
    menus.readTutorials();
    enter();
    EXPECT_EQ(menus.currentTab(), Tab::kUpgrades);
    EXPECT_TRUE(stack().isEmpty());
}

TEST_F(ScreenTabTest, TheBackKeyIsLetGoOfWhenTheDayStarts) {
    enter();
    menus.goTo(Tab::kBoosts);
    tap(button("START"));
    // Pressed while the change to the game is under way: it must neither turn that change back nor
    // make the button's sound.
    pressKey("back");
    menus.waitForScreen();
    EXPECT_EQ(scenePath(), gameScreenFile);
    pressKey("back");
    settle();
    EXPECT_EQ(scenePath(), gameScreenFile);
    EXPECT_EQ(timesPlayed(kSFXButtonOut), 0);
}

TEST_F(ScreenTabTest, NoAdsIsOfferedWithTheResultsUntilAPurchaseBringsIt) {
    endDay({10, 5, 50});
    EXPECT_NO_THROW(button("btNoAds"));
    const wfkit::WFProduct* pack = context().products.getProduct(kCoinPacks.front());
    context().products.buyProduct(*pack, true);
    // The test sends the notification itself after the purchase. The button has to go from the
    // page already open, and stay away on the next results.
    context().notifications.notify(wfkit::kNotificationDidBuy, pack);
    EXPECT_THROW(button("btNoAds"), engine::Error);

    endDay({10, 5, 50});
    EXPECT_THROW(button("btNoAds"), engine::Error);
}

TEST_F(ScreenTabTest, SurvivesRandomTouchesWithoutGoingIntoDebt) {
    // The fixed seed repeats the same touches on each run, so a failure can be replayed.
    engine::Random random(7);
    const auto anywhere = [&] { return context().screen.bounds().pointAt({random.real(), random.real()}); };
    reachLevel(15);
    for (int visit = 0; visit < 8; ++visit) {
        setPurse(600, 5);
        endDay({300, 100, 90}, true);
        // A touch may lead out of the scene, which ends the visit early; the next endDay comes
        // back with a fresh purse.
        for (int touch = 0; touch < 600 && scenePath() == tabScreenFile; ++touch) {
            touch % 5 == 0 ? drag(anywhere(), anywhere(), 3) : tap(anywhere());
            ASSERT_GE(std::min(coins(), diamonds()), 0);
        }
        // A dialog left open by the last touches would otherwise carry over into the next visit.
        runtime().dialogs().clear();
    }
}

class TabLooks : public ScreenTabTest, public testing::WithParamInterface<engine::Size> {
protected:
    /// With BUNWICK_SHOTS set, also leaves a picture.
    void look(const std::string& name) {
        snapshot(fmt::format("tab-{}-{}", GetParam().width, name));
        expectInSight(name);
    }
};

TEST_P(TabLooks, EverythingIsInSight) {
    using enum UpgradableKind;
    device.deviceInfo.pixels = GetParam();
    endDay({120, 74, 85});
    advance(4s);
    look("first-results");
    menus.press("NEXT");
    look("tutorial");

    setPurse(123456, 789);
    saveDays(30, {1234, 1100, 91});
    reachLevel(10);
    // One clock still runs and the other is already over, so the upgrades picture holds both kinds
    // of cell.
    context().upgradeClocks.setClock(kUpgradableSidesTraySpace, 2h);
    context().upgradeClocks.setClock(kUpgradableSidesTrayRestockTime, 0s);
    endDay({experienceUpTo(11) + 50, 1234, 100}, true);
    advance(2500ms);
    look("level-up");

    menus.goTo(Tab::kUpgrades);
    advance(1s);
    look("upgrades");
    tap(menus.upgradeCell(kUpgradableGrillSize).localToContent());
    look("upgrades-balloon");
    while (menus.buy(kUpgradableDayTime)) menus.hurry(kUpgradableDayTime);
    drag({100, 240}, {100, 100});
    advance(1s);
    look("upgrades-end");

    menus.goTo(Tab::kStyles);
    look("styles");
    menus.buyStyle({StyleSlot::kTopObject, 1});
    menus.buyStyle({StyleSlot::kWall, 5});
    menus.tryOn({StyleSlot::kBottomObject, 2});
    look("styles-open");

    menus.goTo(Tab::kRecords);
    menus.press("btNextPage");
    menus.press("btNextPage");
    advance(1500ms);
    look("records");

    // A visit to the boosts announces one thing. This one uses up the general tutorial, so READY
    // below opens on that of a single boost.
    menus.goTo(Tab::kBoosts);
    menus.goTo(Tab::kRecords);
    menus.press("READY");
    look("boost-tutorial");
    menus.pickBoost(Boost::kHappyTime);
    tap(menus.boostCell(Boost::kSocialMedia).cellButton());
    look("boosts");
}

INSTANTIATE_TEST_SUITE_P(, TabLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.width, test.param.height); });

}  // namespace
}  // namespace game
