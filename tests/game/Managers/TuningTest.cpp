/*
 * Holds the balancing tables and the product catalogue to rules that the game depends on, reading
 * them through the running model. Some tests walk the levels of the shipped upgrades. Others copy
 * a shipped tag, change entries in the copy, restart with it and look at what the model made of
 * the change. The restart has to come between the edit and the reading, because the edit touches
 * just the local copy.
 */
#include "ModelTest.h"
#include "game/Managers/CustomerManager.h"
#include "game/WFConfig/WFProductsConfig.h"
#include "wfkit/Core/ImageSheets.h"

namespace game {
namespace {

using Tuning = ModelTest;

// The record of a level describes the step to the next one, so the top level keeps its picture but
// has no title, no description and a price of zero. The time limit and the picture are checked at
// the top level too.
TEST_F(Tuning, EveryStepHasATextAPriceAndAPictureThatExists) {
    const auto sheet = context().sheets.scaledImageSheet("assets.ScreenTab.Upgrades-sheet");
    int steps = 0;
    for (const auto& [kind, name] : kUpgradableKindNames) {
        const int top = context().upgradables[kind].getMaxLevel();
        for (int level = 1; level <= top; ++level) {
            SCOPED_TRACE(testing::Message() << name << ' ' << level);
            const UpgradableLevelInfo info = infoAt(kind, level);
            EXPECT_TRUE(sheet->getFrameIndex(info.upgradableImageName));
            EXPECT_EQ(info.infoTitle.empty(), level == top);
            EXPECT_EQ(info.infoDescription.empty(), level == top);
            EXPECT_EQ(info.params.upgradeSoftCurrencyPrice > 0, level < top);
            EXPECT_LE(info.params.upgradeTime, 4h);
        }
        // A kind with four levels has three steps to buy, hence top - 1. The fixed total below
        // therefore changes whenever a level or a kind is added or removed.
        steps += top - 1;
    }
    EXPECT_EQ(steps, 54);
}

TEST_F(Tuning, AStepDescribesTheLevelItLeadsTo) {
    // Array positions start at 0 and levels at 1, so position 1 is level 2, which is what the
    // record of level 1 describes. For the restock time, level 3 is position 2 with 3500 ms and
    // level 4 is position 3 with 2000 ms, which gives the "1.5 secs faster" expected at level 3.
    Json table = shippedTag("kUpgradablesInfo");
    table["kUpgradableSidesTraySpace"][1]["totalAmount"] = 17;
    table["kUpgradableBreadTrayRestockTime"][2]["restockTime"] = 3500;
    table["kUpgradableBreadTrayRestockTime"][3]["restockTime"] = 2000;
    table["kUpgradableDayTime"][1]["finishHour"] = 20;
    restartWithTag("kUpgradablesInfo", table);

    EXPECT_EQ(infoAt(kUpgradableSidesTraySpace, 1).infoDescription, "Reduce costs by buying 17 sides per restock");
    EXPECT_EQ(infoAt(kUpgradableBreadTrayRestockTime, 3).infoDescription, "Restock breads \n1.5 secs faster");
    EXPECT_EQ(infoAt(kUpgradableDayTime, 1).infoDescription, "Increases your work journey to 8:00 PM");
    EXPECT_THAT(infoAt(kUpgradableGrillSize, 2).infoDescription, testing::EndsWith("cook for 3 customers"));
    EXPECT_EQ(infoAt(kUpgradableExtraItemType, 2).infoTitle, "Onions");
    // Unlike the texts, the unlocked types belong to the level itself, so this reads level 3 while
    // the title above is read at level 2.
    EXPECT_EQ(infoAt(kUpgradableExtraItemType, 3).unlockedTypes.back(), kExtraType2);
}

TEST_F(Tuning, RestockingGetsCheaperByTheUnitAndCanAlwaysBeDoneOnDebt) {
    // Holds the unit cost of the level before. A product first priced after level 1 would find 0
    // here and fail the comparison, so later levels may not bring in new products.
    std::map<ProductType, double> lastUnitCost;
    for (int level = 1; level <= 4; ++level) {
        // Sums the price of refilling the whole counter at this level: two restocks of the tray
        // stack, then one restock of each priced product. Three such refills must fit into the
        // permitted debt.
        int wholeCounter = 2 * infoAt(kUpgradableTrayStackSpace, level).params.restockPrice;
        for (const Category category : kCategories) {
            const UpgradableParams space = infoAt(stockKindsOf(category).traySpace, level).params;
            for (const auto& [type, price] : space.restockPrices) {
                // The cast keeps the fraction. With whole numbers, 19 for 10 units and 10 for 10
                // units would both come to 1 and the strict comparison would fail.
                const double unitCost = static_cast<double>(price) / space.totalAmount;
                EXPECT_LT(unitCost, level == 1 ? unitPrice(type) / 2.0 : lastUnitCost[type]) << nameOf(type);
                lastUnitCost[type] = unitCost;
                wholeCounter += price;
            }
        }
        EXPECT_GE(context().tags.getNumber("kMaxDebt"), 3 * wholeCounter);
    }
}

// Each row spoils one value in an otherwise shipped table. The restart must report it exactly once
// more than before, and the next day must still bring its one customer.
TEST_F(Tuning, ARemoteTableThatLacksWhatTheGameNeedsGivesWayToTheShippedOne) {
    const struct {
        const char* key;
        const char* path;
        Json value;
    } faults[] = {
        {"kUpgradablesInfo", "/kUpgradableGrillSize/2/grillSize", 4},
        {"kUpgradablesInfo", "/kUpgradableMeatTraySpace/0/restockPrice/kMeatType6", nullptr},
        {"kUpgradablesInfo", "/kUpgradableDayTime", Json::array()},
        {"kCustomerOrderConfigurationsForType", "/kCustomerType1/kOrderItemBreads/probability", 0.5},
        {"kCustomerOrderConfigurationsForType", "/kCustomerType2/kOrderItemBeverage", nullptr},
        {"kCustomerOrderConfigurationsForType", "/kCustomerType3/kOrderItemMeats/distribution",
         Json::parse(R"([{"number": "kMeatType6", "freq": 1}])")},
        {"kCustomerOrderConfigurationsForType", "/kCustomerType1/kOrderItemBeverage/distribution/0/number", "kFries"},
        {"kCustomerData", "/kCustomerTypeSpecial5/orderWaitingTime", "long"},
        {"kDistrubuitions", "/kRegularCustomersDistribuition/0/minLevel", 2},
        {"kDistrubuitions", "/kSpecialCustomersDistribuition/0/number", "kCustomerTypeAlien"},
        {"kDiamondRewardForLevel", "/progression", Json::array()},
        {"kProductHappyTimeBoost", "/chargeCreditsType", "kCreditNoAds"},
    };
    for (const auto& [key, path, value] : faults) {
        SCOPED_TRACE(path);
        // A fresh copy for each row keeps the faults apart. A nullptr value is written as a JSON
        // null, so the key stays in the table without a usable value.
        Json table = shippedTag(key);
        table[Json::json_pointer(path)] = value;
        const auto reports = device.timesPrinted("missing or unusable");
        restartWithTag(key, table);

        EXPECT_EQ(device.timesPrinted("missing or unusable"), reports + 1);
        EXPECT_EQ(nextDay().customersData.customers.size(), 1u);
    }
}

TEST_F(Tuning, TheCatalogueSellsPacksBoostsAndEveryStyle) {
    // This bundle name is the first part of the store id looked up below,
    // "org.example.iap.hardcurrencypack2".
    settingsJson = R"({"androidBundle": "org.example"})";
    wfkit::WFProducts& products = context().products;
    EXPECT_EQ(productsConfig(context()).size(), 88u);
    EXPECT_EQ(products.getIAPProductsList().size(), 9u);

    // Counts the styles that a new player owns before buying anything. The product is dereferenced
    // unchecked, so each style needs an entry in the catalogue.
    int owned = 0;
    for (const StyleSlot slot : kStyleSlots) {
        for (const DecorStyle style : stylesOf(slot))
            owned += products.alreadyBoughtProduct(*products.getProduct(style.productName()));
    }
    EXPECT_EQ(owned, 6);
    EXPECT_THAT(products.getProduct("kProductTopObjectStyle04")->purchaseCredits,
                ElementsAre(wfkit::CreditEntry{"kCreditTopObjectStyle4", 1}));
    EXPECT_EQ(products.getProduct("kBeverageTrayStyle5")->chargedCreditsOfType(kCreditCoins), 60);

    const double diamonds = balance(kCreditDiamonds);
    // Buying a diamond pack has two effects: the 40 diamonds, and the product that removes the ads
    // counting as bought.
    products.buyProduct(*products.getProductForId("org.example.iap.hardcurrencypack2"), true);
    EXPECT_EQ(balance(kCreditDiamonds), diamonds + 40);
    EXPECT_TRUE(products.alreadyBoughtProduct(*products.getProduct(kProductRemoveAds)));
}

}  // namespace
}  // namespace game
