/*
 * Tests offers fetched from a server and the product table that purchases are recorded in. A local
 * server hands out a promotion document, the application starts, and the test answers the alert
 * and looks at purchases and balances. The product tests work on the database directly and restart
 * the application to see what was really stored.
 */
#include "ShopTest.h"
#include "support/engine/LoopbackServer.h"
#include "wfkit/Persistent/WFDB.h"
#include "wfkit/Store/WFProductsDB.h"
#include "wfkit/Store/WFPromo.h"

namespace wfkit {
namespace {

using support::LoopbackServer;

class Promotions : public ShopTest {
protected:
    /// Starts the application with this document on the server.
    void fetch(const std::string& document, int status = 200) {
        // The old promotion goes first, because the server and the application it was made with
        // are replaced next.
        promo.reset();
        server.emplace(LoopbackServer::Reply{.status = status, .body = document});
        launch();
        promo.emplace(context(), WFPromoConfig{server->url("/promo.json")});
        // Waits until the document has arrived, so that a missing alert means it was turned down
        // and not that it is late.
        finishRequests();
    }

    // Declared before the promotion, so that it is destroyed after it.
    std::optional<LoopbackServer> server;
    std::optional<WFPromo> promo;
};

TEST_F(Promotions, TheLimitHoldsOverResumesAndRestarts) {
    // The limit of 2 is used up by the alert at the start and the one after resuming. The declined
    // offer counts as well, and the count survives the launch in the last fetch.
    const std::string document = R"({"InitPromotion": {"id": 7, "product": "style", "alertText": "Hi", "limit": 2}})";
    fetch(document);
    EXPECT_EQ(alert().message, "Hi");
    answerAlert("No, thanks.");
    EXPECT_THAT(outcomes(), IsEmpty());

    resume();
    finishRequests();
    answerAlert("Yes!");
    EXPECT_THAT(outcomes(), ElementsAre("bought style"));

    fetch(document);
    EXPECT_EQ(alert().title, "");
}

TEST_F(Promotions, OtherTagsWaitToBeAskedForAndMayBringTheirOwnProduct) {
    fetch(R"({"hat": {"id": "a", "limit": -1, "acceptButton": "Sure", "product": {"name": "hat", "consumable": true,
                      "purchaseCredits": [{"name": "hats", "quantity": 2}],
                      "chargeCredits": [{"name": "coins", "quantity": 40}]}},
              "gone": {"id": "b", "product": "unknown"}})");
    // Only InitPromotion shows by itself.
    EXPECT_EQ(alert().title, "");
    for (int i = 0; i < 2; ++i) {
        promo->displayPromo("hat");
        answerAlert("Sure");
    }
    // Two purchases of 2 hats each give 4, and two charges of 40 coins leave 20. The limit of -1
    // allows the second showing.
    EXPECT_EQ(balance("hats"), 4);
    EXPECT_EQ(balance("coins"), 20);

    // The offer appears although its product is unknown. That is told only once the player
    // accepts.
    promo->displayPromo("gone");
    answerAlert("Yes!");
    EXPECT_EQ(alert().title, "Not available");
}

TEST_F(Promotions, WhatIsMalformedIsSkipped) {
    for (const char* document : {
             "",
             "<html>",
             "[1]",
             R"({"InitPromotion": 3})",
             R"({"InitPromotion": {"product": "style"}})",
             R"({"InitPromotion": {"id": "a", "product": ""}})",
             R"({"InitPromotion": {"id": "a", "product": {"consumable": true}}})",
             R"({"InitPromotion": {"id": "a", "product": {"name": "style", "chargeCredits": [{"name": "coins"}]}}})",
         }) {
        fetch(document);
        EXPECT_EQ(alert().title, "") << document;
        // The last document gives style a price without a quantity. It must be dropped before it
        // can change the catalogue's price of 100 coins.
        EXPECT_EQ(product("style").chargedCreditsOfType("coins"), 100);
    }
    // The document is well formed, so only the status can be the reason to ignore it.
    fetch(R"({"InitPromotion": {"id": "a", "product": "style"}})", 500);
    EXPECT_EQ(alert().title, "");
}

using ProductsDatabase = ShopTest;

TEST_F(ProductsDatabase, RowsAndTheirCountsSurviveARestart) {
    launch();
    {
        WFProductsDB products(context());
        products.createDB(catalogue());
        // Creating the table again must not add the products twice, which the count of 8 rows
        // confirms at the end.
        products.createDB(catalogue());
        products.buyProduct(*products.getProduct("boost"));
        products.buyProduct(*products.getProductForId("ads.id"), true);
    }
    // The first database object is gone by now. It was built on the context that the restart
    // replaces.
    restart();
    WFProductsDB products(context());
    const auto boost = products.getProduct("boost");
    EXPECT_EQ(products.getPurchaseCount(*boost), 1);
    EXPECT_EQ(balance("coins"), 65);
    EXPECT_EQ(balance("stars"), 2);
    EXPECT_TRUE(products.canBuyProductWithCredits(*boost));
    EXPECT_TRUE(products.alreadyBoughtProduct(*products.getProduct("noAds")));
    EXPECT_FALSE(products.getProduct("pack")->productIsCreditPurchaseable());
    EXPECT_EQ(context().database.db().query("SELECT id FROM product").size(), 8u);
}

TEST_F(ProductsDatabase, ProductsInMemoryComeFirstAndAreNeverWritten) {
    WFProductsDB products(context());
    products.createDB(catalogue());
    // Shares its name with a product of the catalogue, so the lookups below show which one wins.
    products.addNewProduct({.name = "style", .productId = "new.id"});
    products.buyProduct(*products.getProductForId("new.id"), true);
    EXPECT_EQ(products.getProduct("style")->purchaseCount, 1);
    EXPECT_THAT(products.getIAPProductsList(), ElementsAre("new.id", "pack.id", "ads.id"));
    // The purchase was counted on the product in memory, and no row has changed.
    EXPECT_THAT(context().database.db().query("SELECT id FROM product WHERE purchaseCount > 0"), IsEmpty());
}

TEST_F(ProductsDatabase, NamesAreDataAndForeignRowsAreReadWithCare) {
    WFProductsDB products(context());
    products.createDB({{.name = "chef's"}});
    EXPECT_TRUE(products.alreadyBoughtProduct(*products.getProduct("chef's")));
    // Pasted into the query as text, this name would match every row. As a bound value it matches
    // none.
    EXPECT_EQ(products.getProduct("x' OR '1'='1"), nullptr);

    // Rows that createDB did not write: an empty and a NULL productId both mean no purchase
    // through the store, and an empty object is accepted as no price. The entry without a quantity
    // fails only when its product is loaded, not when the list is made.
    context().database.db().execute(R"(INSERT INTO product (name, productId, chargeCredits)
                                       VALUES ('plain', '', '{}'), ('broken', NULL, '[{"name": "coins"}]'))");
    EXPECT_FALSE(products.getProduct("plain")->productIsIAP());
    EXPECT_THAT(products.getIAPProductsList(), IsEmpty());
    EXPECT_THAT([&] { products.getProduct("broken"); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("no quantity found")));
}

}  // namespace
}  // namespace wfkit
