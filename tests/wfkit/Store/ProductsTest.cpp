/*
 * Checks how buying, selling and refunding move credit balances and purchase counts, and what of
 * that survives the end of the library. The fixture installs a three-product catalogue through the
 * configuration, and the tests act through the products object and then look at balances, counts
 * or the stored table. Several tests call kill() between acting and checking, so the later answers
 * come from saved data and not from memory. The last test derives the level of an upgradable item
 * from the same purchases.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "support/wfkit/LibraryTest.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/WFTableToDisk.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFUpgradableItems.h"

namespace wfkit {
namespace {

using testing::ElementsAre;

class Products : public support::LibraryTest {
protected:
    // The three differ in how they can be had: hat costs 150 coins, pack has no credit price and
    // comes from the store, and gift has a price list that is present but empty, which makes it
    // free.
    Products() {
        config.products = [](const Context&) {
            return WFProductsConfig{
                {.name = "hat",
                 .purchaseCredits = {{"hats", 1}},
                 .extraCredits = {{"gems", 5}},
                 .chargeCredits = CreditList{{"coins", 150}}},
                {.name = "pack", .productId = "app.pack", .consumable = true, .purchaseCredits = {{"coins", 150}}},
                {.name = "gift", .chargeCredits = CreditList{}},
            };
        };
    }

    WFProducts& products() { return context().products; }
    const WFProduct& product(std::string_view name) { return *products().getProduct(name); }
    std::vector<double> coinsHatsGems() {
        const WFCredits& credits = context().credits;
        return {credits.getCredits("coins"), credits.getCredits("hats"), credits.getCredits("gems")};
    }
};

TEST_F(Products, AreFoundByNameAndByStoreId) {
    EXPECT_EQ(products().getProductForId("app.pack"), &product("pack"));
    EXPECT_EQ(products().getProductForId(""), nullptr);
    EXPECT_EQ(products().getProduct("cape"), nullptr);
    // Pack is the one product with a store id and it is consumable. The hat added below has a
    // store id and no consumable flag, which turns the answer to true.
    EXPECT_FALSE(products().hasNonConsumableIAP());
    EXPECT_EQ(product("hat").purchasedCreditsOfType("gems"), 5);
    EXPECT_EQ(product("hat").quantityChargeCredit("gems"), std::nullopt);

    products().addNewProduct({.name = "hat", .productId = "app.hat"});
    EXPECT_THAT(products().getIAPProductsList(), ElementsAre("app.hat", "app.pack"));
    EXPECT_TRUE(products().hasNonConsumableIAP());
}

TEST_F(Products, APurchaseIsChargedGrantedAndCountedAtOnce) {
    EXPECT_FALSE(products().canBuyProductWithCredits(product("hat")));
    EXPECT_FALSE(products().canBuyProductWithCredits(product("pack")));
    // The second argument skips the charge. Two packs give 300 coins, the hat then takes 150, so
    // 150 coins, 1 hat and 5 gems must be found after kill().
    products().buyProduct(product("pack"), true);
    EXPECT_TRUE(products().canBuyProductWithCredits(product("hat")));
    products().buyProduct(product("pack"), true);
    products().buyProduct(product("hat"));
    kill();

    EXPECT_THAT(coinsHatsGems(), ElementsAre(150, 1, 5));
    EXPECT_EQ(products().getPurchaseCount(product("pack")), 2);
    EXPECT_FALSE(products().canBuyProductWithCredits(product("hat"))) << "it is owned";
}

TEST_F(Products, APurchaseIsSavedWholeOrNotAtAll) {
    const support::SavedFiles saved(device);
    // Uses the counts once before the baseline is taken, so that anything this first use commits
    // is not added to the purchase's single commit.
    products().getPurchaseCount(product("pack"));
    // The balances and the count in one transaction, which nothing can come between.
    const std::uint32_t before = saved.commits();
    products().buyProduct(product("pack"), true);
    EXPECT_EQ(saved.commits() - before, 1u);
    {
        // While the reader is held the hat's purchase cannot reach the file. Its charge, hat and
        // gems must be lost together, leaving the 150 coins of the pack. The block ends before the
        // checks so that the reader is released first.
        const auto reader = saved.holdReading();
        products().buyProduct(product("hat"));
        kill();
    }

    EXPECT_THAT(coinsHatsGems(), ElementsAre(150, 0, 0));
    EXPECT_EQ(products().getPurchaseCount(product("hat")), 0);
}

TEST_F(Products, ASaleLeavesTheExtrasAndARefundTakesThem) {
    products().buyProduct(product("hat"), true);
    // Selling returns the 150 coins and takes the hat but leaves the 5 gems. The second purchase
    // raises the gems to 10, and the refund takes 5 back. Both ways of returning raise
    // sellingCount, while purchaseCount stays at 2, so ownership follows the hat's balance here.
    products().sellProduct(product("hat"));
    EXPECT_THAT(coinsHatsGems(), ElementsAre(150, 0, 5));
    products().buyProduct(product("hat"));
    products().refundProduct(product("hat"));
    kill();

    EXPECT_THAT(coinsHatsGems(), ElementsAre(150, 0, 5));
    EXPECT_FALSE(products().alreadyBoughtProduct(product("hat")));
    EXPECT_EQ(context().tableToDisk.read(WFProducts::kFileName).dump(),
              R"({"hat":{"purchaseCount":2,"sellingCount":2}})");
}

// Gift has no purchaseCredits whose balance could prove ownership, so its purchase count decides,
// and resetting the count gives the product up.
TEST_F(Products, WhatGrantsNothingIsOwnedByItsCount) {
    EXPECT_TRUE(products().canBuyProductWithCredits(product("gift")));
    products().buyProduct(product("gift"));
    EXPECT_TRUE(products().alreadyBoughtProduct(product("gift")));
    products().resetPurchaseCount(product("gift"));
    kill();
    EXPECT_FALSE(products().alreadyBoughtProduct(product("gift")));
}

TEST_F(Products, UnreadableCountsAreKeptAsideAndTheOthersStand) {
    // One count is a string and must read as 0 without harming its neighbour. The text is compact
    // and its keys are in order because the copy set aside is compared with it character by
    // character.
    const std::string saved = R"({"gift":{"purchaseCount":"2"},"pack":{"purchaseCount":3}})";
    context().tableToDisk.write(engine::Json::parse(saved), WFProducts::kFileName);
    kill();

    EXPECT_EQ(products().getPurchaseCount(product("pack")), 3);
    EXPECT_EQ(products().getPurchaseCount(product("gift")), 0);
    EXPECT_EQ(runtime().files().read("WFProductsFile.json.damaged-1", engine::Directory::kDocuments), saved);
}

TEST_F(Products, AnItemStandsAtItsHighestBoughtLevel) {
    struct Level {
        std::string product;
    };
    // Gift is third of four, so buying it alone gives level 3 although hat, below it, was not
    // bought and the first name is not in the catalogue. With nothing bought the level is 1.
    const WFUpgradableItems::Item<Level> item{{{"unknown"}, {"hat"}, {"gift"}, {"pack"}}};
    EXPECT_EQ(getCurrentLevelForItem(products(), item).currentLevel, 1);

    products().buyProduct(product("gift"));
    const auto level = getItem(products(), item).value();
    EXPECT_EQ(std::tuple(level.product, level.currentLevel, level.maxLevel), std::tuple("gift", 3, 4));
    EXPECT_FALSE(getItemLevel(item, 5));
}

}  // namespace
}  // namespace wfkit
