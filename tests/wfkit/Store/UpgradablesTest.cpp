/*
 * Checks how an upgradable turns purchases made under its name into a level, and how it finds the
 * price and description of a level. Upgradable objects are cheap handles: the tests make new ones
 * freely and expect the same level from each, because the level is kept by the context. Prices
 * come from a table of levels or from formulas.
 */
#include <gmock/gmock.h>

#include "support/wfkit/LibraryTest.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFUpgradables.h"

namespace wfkit {
namespace {

using Oven = WFUpgradable<std::string>;

class Upgradables : public support::LibraryTest {
protected:
    // Level 1 has no price, level 2 takes 30 coins as "soft" or nothing as "free", and level 3
    // takes "free" alone. A price stands at the level that it leads to.
    Oven oven(const std::string& name = "oven") {
        return {context(),
                name,
                {.levels = {{.info = "clay"},
                            {.chargeCredits = {{"soft", {{"coins", 30}}}, {"free", {}}}, .info = "brick"},
                            {.chargeCredits = {{"free", {}}}, .info = "steel"}}}};
    }
};

TEST_F(Upgradables, AStepCostsThePriceOfTheLevelItReachesAndIsSaved) {
    // One coin less than the 30 needed for level 2, so the level must stay at 1.
    context().credits.setCredits("coins", 29);
    EXPECT_FALSE(oven().canUpgradeWithCurrency("soft"));
    EXPECT_TRUE(oven().upgrade("soft")) << "the shop is asked, and refuses";
    EXPECT_EQ(oven().getLevel(), 1);

    context().credits.setCredits("coins", 100);
    EXPECT_TRUE(oven().canUpgradeWithCurrency("soft"));
    oven().upgrade("soft");
    restart();
    EXPECT_EQ(oven().getLevelInfo(), "brick");
    EXPECT_EQ(context().credits.getCredits("coins"), 70);

    EXPECT_FALSE(oven().canUpgradeWithCurrency("soft")) << "the next level does not take it";
    oven().upgrade("soft");
    EXPECT_EQ(oven().getLevel(), 2);
}

TEST_F(Upgradables, NothingLiesBeyondTheTop) {
    Oven upgradable = oven();
    // The first two steps lead from level 1 to 3, the last of the table, so the third is not even
    // asked for.
    for (const bool asked : {true, true, false}) EXPECT_EQ(upgradable.upgrade("free"), asked);
    EXPECT_FALSE(upgradable.canUpgradeWithCurrency("free"));
    EXPECT_EQ(upgradable.getNextLevelInfo(), std::nullopt);

    // A further purchase under the upgradable's name must not push the level past the last entry.
    context().products.buyProduct({.name = "oven"});
    EXPECT_EQ(upgradable.getLevelInfo(), "steel");
    oven().resetLevel();
    EXPECT_EQ(upgradable.getLevel(), 1);
}

TEST_F(Upgradables, EveryLiveOneOfTheNameAnnouncesAnUpgrade) {
    std::vector<const UpgradableBase*> announced;
    const auto listener = context().notifications.registerListener(
        didUpgradeNotification, [&](const UpgradableBase& upgradable) { announced.push_back(&upgradable); });
    Oven first = oven();
    const Oven second = oven();
    const Oven other = oven("kiln");

    first.upgrade("free");
    // Upgrading the first announces the second as well, since they share a name and therefore a
    // level; the kiln stays silent.
    EXPECT_THAT(announced, testing::UnorderedElementsAre(&first, &second));
}

TEST_F(Upgradables, FormulasAnswerInPlaceOfTheLevels) {
    const auto price = [](const UpgradableBase&, std::string_view currency, int level) {
        return CreditList{{std::string(currency), 10.0 * level}};
    };
    const WFUpgradable<int> tower(context(), "tower",
                                  {.info = [](const UpgradableBase&, int level) { return level * level; },
                                   .chargeCredits = price,
                                   .maxLevel = 9});

    // The formulas give 9 * 9 = 81, and for the step from level 1 to 2 a price of 10 * 2 = 20.
    // Level 10 lies above maxLevel, so the price formula does not count there.
    EXPECT_EQ(tower.getInfoForLevel(9), 81);
    EXPECT_EQ(tower.getNextLevelPrice("gems"), (CreditList{{"gems", 20}}));
    EXPECT_EQ(tower.getPriceForLevel(10, "gems"), std::nullopt);
}

}  // namespace
}  // namespace wfkit
