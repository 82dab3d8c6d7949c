#include <gmock/gmock.h>

#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Screens/ScreenGame/Counter/Counter.h"
#include "game/Screens/ScreenTab/UpgradeAlert.h"
#include "support/game/GameTest.h"
#include "support/game/MenuPlayer.h"
#include "support/game/Player.h"
#include "wfkit/Economy/WFCredits.h"

namespace game {
namespace {

using enum UpgradableKind;
using testing::HasSubstr;

/// The game as it is installed, and a player who has earned by touch all that they spend.
class LoopOfDays : public support::GameTest {
protected:
    LoopOfDays() { opensTitle = true; }

    /// Up to the end of the results' celebrations.
    void workADay() {
        menus.startDay();
        finishTheDay();
    }
    void finishTheDay() {
        player.playDay();
        menus.goTo(Tab::kResults);
        advance(4s);
    }
    /// Works more days for as long as `purchase` fails.
    void saveUpFor(const std::function<bool()>& purchase) {
        for (int days = 0; !purchase(); ++days) {
            engine::require(days < 30, "the player cannot get there");
            workADay();
        }
    }

    int day() { return context().gameManager.getCurrentDay(); }
    int levelOf(UpgradableKind kind) { return context().upgradables[kind].getLevel(); }
    double coins() { return context().credits.getCredits(kCreditCoins); }
    double diamonds() { return context().credits.getCredits(kCreditDiamonds); }

    support::Player player{*this};
    support::MenuPlayer menus{*this};
};

TEST_F(LoopOfDays, FromAFreshInstallToAReset) {
    workADay();
    EXPECT_EQ(day(), 2);
    EXPECT_GT(context().experienceManager.getCurrentExperience(), 0);

    // An upgrade gets done while the game is closed.
    saveUpFor([&] { return menus.buy(kUpgradableSidesType); });
    const engine::Seconds wait = context().upgradables.paramsOf(kUpgradableSidesType).upgradeTime;
    const double coinsLeft = coins();
    EXPECT_FALSE(menus.claim(kUpgradableSidesType));
    quit();
    device.epochSeconds += wait.count();
    menus.goTo(Tab::kUpgrades);
    EXPECT_TRUE(findAll<UpgradeAlert>().front()->isShown());
    EXPECT_EQ(menus.claimAll(), 1);
    EXPECT_EQ(levelOf(kUpgradableSidesType), 2);
    EXPECT_EQ(coins(), coinsLeft);

    // Another is hurried, and both are on the counter the next day.
    saveUpFor([&] { return menus.buy(kUpgradableGrillSize); });
    const double diamondsBefore = diamonds();
    ASSERT_TRUE(menus.hurry(kUpgradableGrillSize));
    EXPECT_LT(diamonds(), diamondsBefore);
    menus.startDay();
    EXPECT_EQ(player.counter().grillSlots().size(), 2);
    EXPECT_NE(player.counter().trayOf(ProductType::kBeverageType1), nullptr);
    finishTheDay();

    constexpr DecorStyle kWall{StyleSlot::kWall, 2};
    saveUpFor([&] { return menus.buyStyle(kWall); });
    restart();
    EXPECT_EQ(context().gameManager.getStyle(StyleSlot::kWall), kWall);

    // A boost lasts for one day.
    saveUpFor([&] { return menus.pickBoost(Boost::kMegaRestock); });
    workADay();
    EXPECT_EQ(menus.boostCell(Boost::kMegaRestock).state(), CellBoostItem::State::kInitial);

    // The last boost is weeks away for a shop like this one, so here experience is handed out.
    ExperienceManager& experience = context().experienceManager;
    experience.increaseExp(experience.getExperienceForLevel(kBoosts.back().level));
    workADay();
    for (std::size_t visit = 0; visit < kBoosts.size(); ++visit) {
        menus.goTo(Tab::kRecords);
        menus.goTo(Tab::kBoosts);
    }
    EXPECT_THAT(menus.tutorialsRead(),
                testing::UnorderedElementsAre(HasSubstr("UPGRADE"), HasSubstr("CUSTOMIZE"), HasSubstr("RECORDS"),
                                              HasSubstr("BOOSTERS"), HasSubstr("Happy Time"), HasSubstr("Combo Meal"),
                                              HasSubstr("Social Media"), HasSubstr("Advertising"),
                                              HasSubstr("Double Profits")));

    // A reset takes everything but the savings, and the game teaches itself again.
    ASSERT_TRUE(menus.buy(kUpgradableMeatType));
    const double savings = coins();
    menus.goHome();
    for (const char* button : {"btSettings", "btReset", "YES", "btBack"}) menus.press(button);
    EXPECT_EQ(day(), 1);
    EXPECT_EQ(context().experienceManager.getCurrentLevel(), 1);
    EXPECT_EQ(levelOf(kUpgradableGrillSize), 1);
    EXPECT_TRUE(context().upgradeClocks.getActiveClocks().empty());
    EXPECT_EQ(context().gameManager.getGameConfigurations().styleData, StyleRecord{});
    EXPECT_EQ(coins(), savings);

    workADay();
    menus.goTo(Tab::kUpgrades);
    EXPECT_THAT(menus.tutorialsRead().back(), HasSubstr("UPGRADE"));
}

}  // namespace
}  // namespace game
