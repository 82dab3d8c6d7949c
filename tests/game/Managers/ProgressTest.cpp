/*
 * Checks what grows with play: experience and levels, medals, upgrade clocks, and which products
 * and customers are on offer. Tests raise a level or an upgrade through the ModelTest shortcuts,
 * then read the managers or a freshly built configuration. State carries over from step to step
 * and through restarts, so levels are taken in rising order.
 */
#include "ModelTest.h"
#include "game/Managers/CustomerManager.h"
#include "game/Managers/RealWorldClocksManager.h"

namespace game {
namespace {

using Progress = ModelTest;

TEST_F(Progress, AGainIsAnnouncedOnceHoweverManyLevelsItCrosses) {
    ExperienceManager& experience = context().experienceManager;
    std::vector<ExperienceUpdate> updates;
    const auto listener = context().notifications.registerListener(
        ExperienceManager::notification, [&](const ExperienceUpdate& update) { updates.push_back(update); });

    experience.increaseExp(9);
    experience.increaseExp(141);

    ASSERT_EQ(updates.size(), 2u);
    // The fields are the level before and after, then the percentage before and after: 9 of the 10
    // that level 1 needs is 90.
    EXPECT_THAT(updates[0], testing::FieldsAre(1, 1, 0, 90));
    // 150 in total, less 10 and 90 for the first two levels, leaves 50 of the 90 that level 3
    // needs, or 55.56 percent.
    EXPECT_THAT(updates[1], testing::FieldsAre(1, 3, 90, testing::DoubleNear(55.56, 0.01)));
}

TEST_F(Progress, MedalStatusAndNeedFollowTheLevel) {
    // Rank counts down to 1 within a region and starts again in the next: 1 in the city at level
    // 12, 50 in the country at level 13.
    const struct {
        int level;
        std::string_view badge;
        int rank;
        std::string_view region;
        double needed;
    } cases[] = {
        {1, "", 50, "city", 10},          {2, "bronze1", 40, "city", 90},      {6, "bronze1", 15, "city", 160},
        {12, "silver1", 1, "city", 300},  {13, "silver1", 50, "country", 300}, {30, "gold1", 1, "country", 2200},
        {31, "gold1", 10, "world", 2400}, {34, "gold1", 7, "world", 3750},     {55, "gold2", 1, "world", 3750}};

    const ExperienceManager& experience = context().experienceManager;
    for (const auto& [level, badge, rank, region, needed] : cases) {
        SCOPED_TRACE(level);
        reachLevel(level);
        EXPECT_EQ(experience.getBadgeForLevel().value_or(MedalRecord{}).badge, badge);
        // The level in the status stops at 40, so 55 is reported as 40.
        EXPECT_THAT(experience.getStatusForLevel(), testing::FieldsAre(std::min(level, 40), rank, region));
        EXPECT_EQ(experience.getTotalExpForCurrentLevel(), needed);
    }
}

TEST_F(Progress, UpgradeClocksRunOnWhileTheGameIsClosed) {
    context().upgradeClocks.setClock(kUpgradableGrillSize, 100s);
    context().upgradeClocks.setClock(kUpgradableBreadType, 40s);
    EXPECT_FALSE(context().upgradeClocks.haveCompletedCrafts());
    quit();
    // 40s of device time pass with no game running: the bread clock is done and the grill has 60s
    // left.
    device.epochSeconds += 40;

    EXPECT_TRUE(context().upgradeClocks.haveCompletedCrafts());
    EXPECT_THAT(context().upgradeClocks.getIncompletedCraftsNames(),
                ElementsAre(testing::FieldsAre("Bigger Grill", 60s)));

    int ticks = 0;
    const auto listener =
        context().notifications.registerListener(kUpgradesClocks, {nameOf(kUpgradableGrillSize)}, [&] { ++ticks; });
    // One tick comes each 100ms; the extra 50ms keeps the tenth clear of the edge.
    advance(1050ms);
    EXPECT_EQ(ticks, 10);
}

TEST_F(Progress, AClockThatCouldNeverBeClaimedIsDroppedAtStart) {
    RealWorldClocksManager& clocks = context().upgradeClocks;
    // The base class takes a bare string, so this clock can name something that is no upgrade.
    clocks.WFRealWorldClocks::setClock("kUpgradableJukebox", 0s);
    clocks.setClock(kUpgradableTrayStackSlots, 0s);
    clocks.setClock(kUpgradableDayTime, 1h);
    // Raised by other means, which leaves its finished clock with nothing to claim.
    raise(kUpgradableTrayStackSlots);
    restart();

    EXPECT_THAT(context().upgradeClocks.getAllClocks(), ElementsAre(testing::Key("kUpgradableDayTime")));
}

TEST_F(Progress, CustomersOrderOnlyWhatIsOnSale) {
    const auto orderable = [this](OrderItem item) {
        const auto order =
            context().customerManager.getCustomerOrderConfigurationsForType(CustomerType::kCustomerType4);
        std::vector<ProductType> types;
        for (const auto& choice : order.at(item).distribution) {
            if (choice.freq > 0) types.push_back(choice.number);
        }
        return types;
    };
    EXPECT_THAT(orderable(OrderItem::kOrderItemMeats), ElementsAre(kMeatType1, kMeatType2));
    EXPECT_THAT(orderable(OrderItem::kOrderItemBeverage), IsEmpty());

    raise(kUpgradableMeatType);
    raise(kUpgradableSidesType);
    EXPECT_THAT(orderable(OrderItem::kOrderItemMeats), ElementsAre(kMeatType1, kMeatType2, kMeatType3));
    EXPECT_THAT(orderable(OrderItem::kOrderItemBeverage), ElementsAre(kBeverageType1));
    EXPECT_THAT(orderable(OrderItem::kOrderFries), IsEmpty());
}

TEST_F(Progress, CustomerTypesAndTheChanceOfASpecialOneComeWithTheLevel) {
    Json distributions = shippedTag("kDistrubuitions");
    distributions["kRegularCustomersDistribuition"] = Json::parse(
        R"([{"number": "kCustomerType5", "freq": 1, "minLevel": 1}, {"number": "kCustomerType2", "freq": 1, "minLevel": 4}])");
    restartWithTag("kDistrubuitions", distributions);
    reachLevel(3);
    EXPECT_EQ(nextDay().customersData.customers.size(), 1u);
    reachLevel(4);
    EXPECT_EQ(nextDay().customersData.customers.at(1).number, CustomerType::kCustomerType2);

    restartWithTag("kEventChanceForLevel",
                   Json::parse(R"({"progression": [{"level": 5, "chance": 0.25}, {"level": 10, "chance": 0.5}]})"));
    // The game is already at level 4, so the first step adds no experience. A level takes the last
    // entry it has reached: 4 comes before the first, 9 still has the one for 5, and 10 gets its
    // own.
    for (const auto& [level, chance] : {std::pair{4, 0.0}, {9, 0.25}, {10, 0.5}}) {
        reachLevel(level);
        EXPECT_EQ(nextDay().chanceOfEvent, chance);
    }
}

}  // namespace
}  // namespace game
