/*
 * Checks what a save keeps across a restart, a kill and damaged data: played days, stock,
 * statistics, rewards, payments still owed and boosts. Tests change the game through its managers
 * or its settings, end it, and compare what the next start reads back. A kill gives the game no
 * chance to save on leaving, so a value that survives it was stored when it changed.
 * expectFirstDay and playThreeDays are shared points of comparison, so a change to either affects
 * several tests.
 */
#include "ModelTest.h"
#include "engine/io/Files.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "game/WFConfig/WFCreditsConfig.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Storage/WFSettings.h"

namespace game {
namespace {

using Trays = std::vector<std::pair<ProductType, std::optional<int>>>;
// An empty amount means that the tray starts full, unlike 0, which is a tray that ran out.
constexpr std::optional<int> kFull;

Trays traysOf(const TrayCategoryParams& category) {
    Trays trays;
    // Keeps the order of the category, so the comparisons below also fix which tray comes first.
    for (const TrayData& tray : category.trays) trays.emplace_back(tray.productId, tray.initialAmount);
    return trays;
}

class SavedGame : public ModelTest {
protected:
    // Leaves out balances and experience, because a new game and a reset one reach this state with
    // different balances.
    void expectFirstDay() {
        const GameConfigurations day = nextDay();
        EXPECT_EQ(day.day, 1);
        EXPECT_EQ(day.boosts, SessionBoosts{});
        EXPECT_EQ(day.styleData, StyleRecord{});
        EXPECT_EQ(traysOf(day.breadParams), (Trays{{kBreadType2, kFull}, {kBreadType1, kFull}}));
        EXPECT_EQ(traysOf(day.meatParams), (Trays{{kMeatType1, kFull}, {kMeatType2, kFull}}));
        EXPECT_EQ(traysOf(day.extrasParams), (Trays{{kExtraCheese, kFull}, {kExtraType1, kFull}}));
        EXPECT_THAT(day.beveragesParams.trays, IsEmpty());
        EXPECT_EQ(day.trayStackParams.trayPileCount, 1);
        EXPECT_THAT(day.trayStackParams.traysInitialAmount, IsEmpty());
        EXPECT_EQ(day.grillConfig.level, 1);
        EXPECT_EQ(day.customersData.customers.size(), 1u);
        EXPECT_EQ(day.chanceOfEvent, 0);
        EXPECT_THAT(manager().getStatistics(), IsEmpty());
    }

    void playThreeDays() {
        // Cheese is saved as 1 here, yet starts full on day 4: the amounts of a later save replace
        // the earlier ones.
        manager().saveGame({.day = 1, .statistics = {50, 50, 100}, .productsAmount = {.trays = {{kExtraCheese, 1}}}});
        manager().saveGame({.day = 2, .statistics = {60, -5, 33}});
        manager().saveGame({.day = 3, .statistics = {1, 1, 1}});
        // Replaces the figures just saved for the same day. kMeatType6 and pile 3 are not owned
        // even after the upgrades below, so their amounts do not show up in the next day.
        manager().saveGame({.day = 3,
                            .statistics = {70, 40, 34},
                            .productsAmount = {.trays = {{kBreadType1, 0}, {kMeatType2, 4}, {kMeatType6, 2}},
                                               .trayStacks = {{1, 3}, {3, 1}}}});
        manager().saveStyle({StyleSlot::kBottomObject, 7});
        for (const auto kind :
             {kUpgradableBreadType, kUpgradableMeatTraySpace, kUpgradableSidesType, kUpgradableTrayStackSlots,
              kUpgradableGrillSize, kUpgradableGrillCookTime, kUpgradableDayTime, kUpgradableSidesTrayRestockTime}) {
            raise(kind);
        }
        reachLevel(10);
    }
};

TEST_F(SavedGame, ANewGameIsTheSameAfterARestart) {
    expectFirstDay();
    restart();
    expectFirstDay();
    EXPECT_EQ(nextDay().breadParams.sound, kSFXChooseBread);
    EXPECT_EQ(balance(kCreditCoins), context().tags.getNumber("kInitialCoins"));
    EXPECT_EQ(balance(kVideoOfferManagerCredit), 3);
    EXPECT_EQ(initialCredits().size(), 79u);
    // This copy is made when a save has unreadable parts, so its absence shows that the game could
    // read what it wrote itself.
    EXPECT_FALSE(runtime().files().exists("GameState.damaged-1", engine::Directory::kDocuments));
}

TEST_F(SavedGame, PlayedDaysAndUpgradesShapeTheNextDayEvenAfterACrash) {
    playThreeDays();
    kill();

    const GameConfigurations day = nextDay();
    EXPECT_EQ(day.day, 4);
    EXPECT_EQ(day.styleData.bottomObjectStyle.productName(), "kProductBottomObjectStyle07");
    EXPECT_EQ(traysOf(day.breadParams), (Trays{{kBreadType2, kFull}, {kBreadType1, 0}, {kBreadType3, kFull}}));
    EXPECT_EQ(traysOf(day.meatParams), (Trays{{kMeatType1, kFull}, {kMeatType2, 4}}));
    EXPECT_EQ(traysOf(day.extrasParams), (Trays{{kExtraCheese, kFull}, {kExtraType1, kFull}}));
    EXPECT_EQ(traysOf(day.beveragesParams), (Trays{{kBeverageType1, kFull}}));
    EXPECT_EQ(day.trayStackParams.trayPileCount, 2);
    EXPECT_EQ(day.trayStackParams.traysInitialAmount, (std::map<int, int>{{1, 3}}));

    // Each kind was raised once from level 1, so the expected numbers come from level 2.
    const UpgradableParams meatSpace = infoAt(kUpgradableMeatTraySpace, 2).params;
    EXPECT_EQ(day.meatParams.totalAmount, meatSpace.totalAmount);
    EXPECT_EQ(day.meatParams.trays[1].restockPrice, meatSpace.restockPrices.at(kMeatType2));
    EXPECT_EQ(day.beveragesParams.restockTime, infoAt(kUpgradableSidesTrayRestockTime, 2).params.restockTime);
    EXPECT_EQ(day.grillConfig.level, 2);
    EXPECT_EQ(day.grillConfig.cookTime, infoAt(kUpgradableGrillCookTime, 2).params.cookTime);
    const UpgradableParams hours = infoAt(kUpgradableDayTime, 2).params;
    EXPECT_EQ(day.chronometerParams.initialTime, hours.startHour * 10);
    EXPECT_EQ(day.chronometerParams.maxTime, hours.finishHour * 10);
    EXPECT_EQ(day.chronometerParams.finishHour, hours.finishHour);
    EXPECT_GT(day.chanceOfEvent, 0);
    EXPECT_FALSE(runtime().files().exists("GameState.damaged-1", engine::Directory::kDocuments));
}

TEST_F(SavedGame, StatisticsCoverWholePeriodsOnly) {
    playThreeDays();
    // Sets the profit of day 3 from 40 to 80. Day 4 has no statistics yet, so the 999 goes
    // nowhere.
    manager().updateProfitOfDay(80, 3);
    manager().updateProfitOfDay(999, 4);
    kill();

    // Days 2 and 3: income 60 + 70 = 130, profit -5 + 80 = 75, and the satisfaction rates 33 and
    // 34 average 33.5, rounded up to 34.
    EXPECT_EQ(GameManager::calculateStatisticsData(manager().getStatisticsForNumberOfDays(2)),
              (DayStatistics{130, 75, 34}));
    EXPECT_EQ(manager().getStatisticsForNumberOfDays(3).front(), (DayStatistics{50, 50, 100}));
    // Three days are on record, so a longer period gives nothing instead of a partial sum, and 0
    // days gives nothing either.
    for (const int days : {0, 4, 30}) EXPECT_THAT(manager().getStatisticsForNumberOfDays(days), IsEmpty());
    EXPECT_EQ(GameManager::calculateStatisticsData({}), DayStatistics{});
}

TEST_F(SavedGame, AResetTakesBackEverythingButWhatMayHaveBeenPaidFor) {
    playThreeDays();
    wfkit::WFCredits& credits = context().credits;
    // Coins and the no-ads credit must outlive the reset; the wall style and the boost must not.
    // Diamonds are set to 0 below to show that the reset brings them back to their initial number.
    for (const char* credit : {"kCreditCoins", "kCreditNoAds", "kCreditWallStyle2", "kHappyTimeBoostCredits"}) {
        credits.setCredits(credit, 5000);
    }
    credits.setCredits(kCreditDiamonds, 0);
    context().upgradeClocks.setClock(kUpgradableMeatType, 1h);
    for (const char* key : {"kStyleTutorial", "kProductComboMealBoostAlreadyUnlocked"})
        context().settings.write(key, true);
    EXPECT_FALSE(context().tutorialManager.getTutorialForDay(3));
    EXPECT_FALSE(context().tutorialManager.getTutorialForBoost(Boost::kComboMeal));

    // A database counts each transaction that it commits in its header, so a reset that is saved in more than one
    // leaves a moment where a kill finds a mix of the old game and the new.
    const support::SavedFiles saved(device);
    const std::uint32_t before = saved.commits();
    manager().resetGame();
    EXPECT_EQ(saved.commits() - before, 1u);
    kill();

    expectFirstDay();
    EXPECT_EQ(balance(kCreditCoins), 5000);
    EXPECT_EQ(balance(kCreditNoAds), 5000);
    EXPECT_EQ(balance(kCreditDiamonds), context().tags.getNumber("kInitialDiamonds"));
    EXPECT_EQ(balance("kCreditWallStyle2"), 0);
    EXPECT_EQ(context().experienceManager.getCurrentExperience(), 0);
    EXPECT_THAT(context().upgradeClocks.getActiveClocks(), IsEmpty());
    EXPECT_EQ(context().tutorialManager.getTutorialForDay(3).value().changeToTabIndex, 2);
    EXPECT_EQ(context().tutorialManager.getTutorialForBoost(Boost::kComboMeal).value().message,
              "CONGRATULATIONS !\nYOU UNLOCKED THE BOOST \"Combo Meal\" !");
}

TEST_F(SavedGame, ADamagedFieldTakesItsDefaultAndTheRestIsKept) {
    context().settings.write("GameState", Json::parse(R"({
        "day": "three",
        "statistics": {"1": {"income": 5, "profit": [], "satisfactionRate": 80}, "2": 7, "x": {}},
        "productsAmount": {"breadTrays": {"kBreadType1": 2, "kBreadType2": -1, "kMeatType1": 3}, "meatTrays": 4,
                           "trayStacks": {"1": 2000000000, "2": 0}},
        "style": {"wallStyle": "kProductWallStyle99", "floorStyle": "kProductFloorStyle16", "glassStyle": "none",
                  "trayStyle": "kProductWallStyle2"},
        "levelRewards": {"2": true}})"));
    restart();

    // The day is unreadable, and the game carries on at 3, one past the two days in the
    // statistics.
    EXPECT_EQ(manager().getCurrentDay(), 3);
    // A bad field costs just that field, the 7 in place of a day gives zeros, and the key "x" is
    // dropped.
    EXPECT_THAT(manager().getStatistics(), ElementsAre(DayStatistics{5, 0, 80}, DayStatistics{}));
    // Dropped are the negative amount, the meat listed among the breads, the 4 that is no table
    // and the huge pile; the 0 for pile 2 is valid and stays.
    EXPECT_EQ(manager().getProductsAmountSavedInfo(), (StockRecord{{{kBreadType1, 2}}, {{2, 0}}}));
    // The floor style is the one that is kept; number 99, "none" and a wall style given for the
    // tray fall back to the default.
    EXPECT_EQ(nextDay().styleData, (StyleRecord{.floorStyle = {StyleSlot::kFloor, 16}}));
    EXPECT_FALSE(manager().giveRewardForLevel(2));
    EXPECT_TRUE(runtime().files().exists("GameState.damaged-1", engine::Directory::kDocuments));

    context().settings.write("GameState", 12);
    restart();
    expectFirstDay();
}

TEST_F(SavedGame, ALevelIsRewardedOnce) {
    // Levels count from 1, and those past the end take the last entry: level 2 gives 2 and level
    // 50 gives 7.
    restartWithTag("kDiamondRewardForLevel", Json::parse(R"({"progression": [0, 2, 7]})"));
    const double before = balance(kCreditDiamonds);
    int updates = 0;
    {
        // The inner block ends the listener before kill takes down the game it is registered with.
        const auto listener = context().notifications.registerListener(kUpdateDiamondsAmount, [&] { ++updates; });
        EXPECT_EQ(manager().giveRewardForLevel(2), 2);
        EXPECT_EQ(manager().giveRewardForLevel(2), std::nullopt);
        EXPECT_EQ(manager().giveRewardForLevel(50), 7);
    }
    kill();

    EXPECT_EQ(updates, 2);
    EXPECT_EQ(manager().giveRewardForLevel(50), std::nullopt);
    EXPECT_EQ(balance(kCreditDiamonds), before + 9);
}

TEST_F(SavedGame, WhatADayStillOwesIsPaidAtTheNextStartAndOnlyThen) {
    restartWithTag("kDiamondRewardForLevel", Json::parse(R"({"progression": [0, 2, 7]})"));
    const double coins = balance(kCreditCoins);
    const double diamonds = balance(kCreditDiamonds);
    // The cast cuts off a fraction, so one more point makes sure that level 3 is reached.
    const int gain = static_cast<int>(context().experienceManager.getExperienceForLevel(3)) + 1;
    manager().saveGame({.day = 1, .statistics = {50, 30, 100}});
    manager().owe({.day = 1, .experience = gain, .profit = 30});
    kill();
    EXPECT_EQ(manager().owed(), DayPayment{});
    EXPECT_EQ(balance(kCreditCoins), coins + 30);
    // Levels 2 and 3 bring 2 + 7.
    EXPECT_EQ(balance(kCreditDiamonds), diamonds + 9);

    // Paid in part, as the results tab does, and killed before the rest.
    const int more = static_cast<int>(context().experienceManager.getExperienceForLevel(5)) - gain + 1;
    manager().saveGame({.day = 2, .statistics = {40, 20, 100}});
    manager().owe({.day = 2, .experience = more, .profit = 20});
    EXPECT_EQ(manager().payOwedProfit(), 20);
    EXPECT_EQ(manager().payOwedProfit(), 0);
    const ExperienceUpdate update = manager().addOwedExperience();
    EXPECT_EQ(update.finalLevel, update.initialLevel + 2);
    EXPECT_THAT(manager().owed().levels, ElementsAre(update.initialLevel + 1, update.finalLevel));
    // Level 4 is paid here, and level 5 is still owed when the game dies.
    ASSERT_TRUE(manager().giveRewardForLevel(update.initialLevel + 1));
    kill();
    // The first start pays the 7 for level 5, and the second must pay nothing more. The profits
    // read 60 and 40 because paying adds to what saveGame stored: 30 + 30 and 20 + 20.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(manager().owed(), DayPayment{});
        EXPECT_EQ(balance(kCreditCoins), coins + 30 + 20);
        EXPECT_EQ(balance(kCreditDiamonds), diamonds + 9 + 7 + 7);
        EXPECT_EQ(context().experienceManager.getCurrentExperience(), gain + more);
        EXPECT_THAT(manager().getStatistics(), ElementsAre(DayStatistics{50, 60, 100}, DayStatistics{40, 40, 100}));
        kill();
    }
    EXPECT_FALSE(runtime().files().exists("GameState.damaged-1", engine::Directory::kDocuments));
}

TEST_F(SavedGame, ABoostLastsUntilADayUsesIt) {
    const double interval = nextDay().customersData.newCustomerTime;
    context().products.buyProduct(*context().products.getProduct("kProductSocialMediaBoost"));
    restart();

    const GameConfigurations day = nextDay();
    EXPECT_EQ(day.boosts, SessionBoosts{.SocialMediaBoost = true});
    EXPECT_EQ(day.customersData.minCustomers, 3);
    EXPECT_EQ(day.customersData.newCustomerTime, 2 * interval);

    // Uses the boost up; the kill shows that this is stored at once.
    manager().resetAllBoosts();
    kill();
    EXPECT_EQ(nextDay().boosts, SessionBoosts{});
    EXPECT_EQ(nextDay().customersData.minCustomers, 1);
}

}  // namespace
}  // namespace game
