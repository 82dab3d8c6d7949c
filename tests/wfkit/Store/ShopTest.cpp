/*
 * Drives the shop from a tap on "buy" to the credited balance, with scripted stores in place of
 * Google, Apple and Amazon. A test launches the library, asks the shop for something, lets the
 * fake store deliver a transaction or lets time pass, and then compares balances, announced
 * outcomes, alerts and logged events. The take() and outcomes() calls empty what they return, so
 * each list holds just what happened since the previous call. Credit purchases finish inside the
 * call, while store purchases keep a wait open until an answer or a time limit ends it.
 */
#include "ShopTest.h"

#include "support/engine/FakeStores.h"
#include "wfkit/Store/WFShopTransaction.h"

namespace wfkit {
namespace {

using State = engine::StoreTransaction::State;

// The two prices of pack.id differ on purpose: 1'990'000 micros make 1.99, while price says 2.5.
// The Google test expects the first and the Apple test the second, so a mix-up shows. The other
// product carries no price.
const std::vector<engine::StoreProduct> kListed = {
    {.productIdentifier = "pack.id",
     .price = 2.5,
     .localizedPrice = "1,99 EUR",
     .priceAmountMicros = 1'990'000,
     .priceCurrencyCode = "EUR"},
    {.productIdentifier = "ads.id"},
};

class CreditShop : public ShopTest {
protected:
    // Drops what the launch itself logged, so that the tests can compare the tracker's list
    // exactly.
    CreditShop() {
        launch();
        tracker.take();
    }
};

TEST_F(CreditShop, ExactlyEnoughBuysAndWhatIsOwnedIsNotSoldAgain) {
    // Style costs 100 and the library starts with 100 coins, so an exact match must be enough. The
    // second attempt asks for a store purchase and is still stopped by ownership, before any store
    // is involved.
    shop().buy(&product("style"));
    EXPECT_EQ(balance("coins"), 0);
    EXPECT_EQ(balance("style"), 1);
    EXPECT_THAT(tracker.take(), ElementsAre("event|WF-Product|coins|style|100"));

    shop().buy(&product("style"), {.isIAP = true});
    EXPECT_EQ(alert().title, "Already yours");
    EXPECT_THAT(outcomes(), ElementsAre("bought style", "not bought style"));
}

// An empty price list is logged with the currency "Free" and the amount 0. The second product is
// bought in the same way but leaves no event because of its flag.
TEST_F(CreditShop, FreeProductsAreLoggedAsSuchUnlessTheyOptOut) {
    shop().buyWithCredits({.name = "gift", .chargeCredits = CreditList{}});
    shop().buyWithCredits({.name = "secret", .chargeCredits = CreditList{}, .disableAnalytics = true});
    EXPECT_THAT(tracker.take(), ElementsAre("event|WF-Product|Free|gift|0"));
}

TEST_F(CreditShop, ShortOfCreditsItRefusesOrOffersAStoreProduct) {
    // One coin less than the 60 that boost costs.
    context().credits.setCredits("coins", 59);
    // No offer, a name missing from the catalogue and a product without a store id all lead to the
    // plain refusal. The alert is answered in each round so that it is closed before the next one.
    for (const auto& offer : std::vector<std::optional<std::string>>{std::nullopt, "unknown", "style"}) {
        shop().buy(&product("boost"), {.offerIAP = offer});
        EXPECT_THAT(outcomes(), ElementsAre("not bought boost"));
        answerAlert("OK");
    }

    shop().buy(&product("boost"), {.offerIAP = "pack", .offerMSG = "More coins?"});
    EXPECT_EQ(alert().message, "More coins?");
    // Leaving the offer with the back key announces nothing and, as the exact tracker list below
    // shows, logs nothing either.
    pressKey("back");
    EXPECT_THAT(outcomes(), IsEmpty());

    // The outcomes name the offered pack, not the boost that was asked for first. Accepting starts
    // a store request and moves no credits, so the balance stays at 59.
    for (const char* button : {"Later", "Buy"}) {
        shop().buy(&product("boost"), {.offerIAP = "pack"});
        answerAlert(button);
    }
    EXPECT_THAT(outcomes(), ElementsAre("not bought pack", "will buy pack"));
    EXPECT_THAT(tracker.take(), ElementsAre("event|WF-IAP Offer|Refused|pack|-", "event|WF-IAP Offer|Accepted|pack|-",
                                            "event|WF-In App Purchase|Request|pack.id|-"));
    EXPECT_EQ(balance("coins"), 59);
}

TEST_F(CreditShop, AnOfferOutlivesTheRecordThatItWasMadeFor) {
    // The product is a temporary that is gone when this statement ends, while the answer comes two
    // statements later. The shop therefore has to work from its own copy; 100 - 30 leaves 70
    // coins.
    shop().displayCreditsOffer({.name = "hat", .chargeCredits = CreditList{{"coins", 30}}}, {.title = "A hat!"});
    EXPECT_EQ(alert().title, "A hat!");
    answerAlert("Buy");
    EXPECT_EQ(balance("coins"), 70);
    EXPECT_THAT(tracker.take(), Contains("event|WF-Credits Offer|Accept|hat|-"));
}

TEST_F(CreditShop, OnlyWhatIsHeldIsSoldOrRefunded) {
    const WFProduct& boost = product("boost");
    // Unlocking gives 1 boost and 2 stars without a charge or an announcement. The refund pays 60
    // coins, making 160, and takes boost and stars away, so the sale that follows finds nothing to
    // sell.
    shop().unlockProduct(boost);
    shop().refundWithCredits(boost);
    shop().sellWithCredits(boost);
    EXPECT_EQ(balance("coins"), 160);

    shop().unlockProduct(boost);
    // With one of the two extra stars spent, a refund cannot take back what was given and is
    // refused. A sale leaves the extras alone and still goes through.
    context().credits.setCredits("stars", 1);
    shop().refundWithCredits(boost);
    shop().sellWithCredits(boost);
    EXPECT_THAT(outcomes(), ElementsAre("refunded boost", "sold boost"));
}

TEST_F(ShopTest, WithoutAStoreNobodyWaits) {
    // No store plugin is installed for any of the three targets. The purchase, the null product
    // and the restore must each end at once with an alert and an announcement; a dash stands for
    // an announcement without a product.
    for (const StoreName store : {StoreName::kApple, StoreName::kGoogle, StoreName::kAmazon}) {
        config.core.store.target = store;
        launch();
        step();
        shop().buy(&product("pack"), {.isIAP = true});
        EXPECT_FALSE(isWaiting());
        answerAlert("OK");
        shop().buy(nullptr);
        answerAlert("OK");
        shop().restore();
        EXPECT_FALSE(isWaiting());
        EXPECT_EQ(alert().title, "Store unavailable");
        EXPECT_THAT(outcomes(), ElementsAre("will buy pack", "not available pack", "not available -", "not bought -"));
    }
}

class GoogleShop : public ShopTest {
protected:
    // Settings have to be changed before this call because it launches the library. The listing
    // follows the launch as the answer to its load request, and the calls and events of the start
    // are then dropped. The attribution calls are kept, so tests that compare those exactly clear
    // them themselves.
    void openStore() {
        launch();
        billing.listProducts(kListed);
        billing.take();
        tracker.take();
    }
    void buyPack(bool blockInterface = false) {
        shop().buy(&product("pack"), {.isIAP = true, .blockInterface = blockInterface});
    }

    support::FakeGoogleBilling& billing = install<support::FakeGoogleBilling>();
    support::FakeAppTracker& attribution = install<support::FakeAppTracker>();
};

TEST_F(GoogleShop, APackIsPaidCreditedLoggedConsumedAndFinished) {
    config.appTracker.developerKey = "key";
    config.core.configWF.appstoreID = "42";
    openStore();
    EXPECT_EQ(shop().getLocalizedIAPPrice(product("pack")), "1,99 EUR");
    EXPECT_EQ(shop().getLocalizedIAPPriceValue(product("pack")), 1.99);

    buyPack();
    // The second request joins the one that is out: it is announced again, but billing is asked
    // once and the pack is credited once, 100 + 500 = 600.
    buyPack();
    EXPECT_THAT(billing.take(), ElementsAre("purchase pack.id"));
    tracker.take();
    billing.deliver({.state = State::kPurchased, .productIdentifier = "pack.id"});
    EXPECT_EQ(balance("coins"), 600);
    // The order matters here: a consumable is consumed before its transaction is finished.
    EXPECT_THAT(billing.take(), ElementsAre("consume pack.id", "finish pack.id"));
    EXPECT_THAT(attribution.take(), ElementsAre("init key 42", "purchase pack.id 1.99 EUR"));
    EXPECT_THAT(tracker.take(), ElementsAre("purchase|pack.id|1.99|EUR", "event|WF-In App Purchase|Purchase|pack.id|-",
                                            "event|WF-Product|IAP|pack.id|-"));

    // The purchase is credited already, but the wait goes on until billing reports the
    // consumption. Passing the time limit afterwards must add no "not bought", and the same pack
    // can then be requested again.
    EXPECT_TRUE(isWaiting());
    billing.deliver({.state = State::kConsumed, .productIdentifier = "pack.id"});
    EXPECT_FALSE(isWaiting());
    advance(WFShop::kStoreTimeout);
    EXPECT_THAT(outcomes(), ElementsAre("will buy pack", "will buy pack", "bought pack"));
    buyPack();
    EXPECT_THAT(billing.take(), Contains("purchase pack.id"));
}

TEST_F(GoogleShop, APurchaseWaitsForTheListAndASilentLoadIsTriedAgain) {
    launch();
    // The product list has not arrived, so the purchase is held back and just the load is out. The
    // wait ends exactly at the time limit, as the steps of kStoreTimeout - 1s and 1s show.
    buyPack();
    EXPECT_EQ(shop().getLocalizedIAPPrice("pack.id"), std::nullopt);
    EXPECT_THAT(billing.take(), ElementsAre("init", "load ads.id,pack.id"));
    advance(WFShop::kStoreTimeout - 1s);
    EXPECT_TRUE(isWaiting());
    advance(1s);
    EXPECT_FALSE(isWaiting());
    answerAlert("OK");
    EXPECT_THAT(outcomes(), ElementsAre("will buy pack", "not available pack"));

    // A load that ran out is repeated by the next purchase, which is sent on as soon as the list
    // arrives.
    buyPack();
    billing.listProducts(kListed);
    EXPECT_THAT(billing.take(), ElementsAre("load ads.id,pack.id", "purchase pack.id"));
}

TEST_F(GoogleShop, APurchaseThatBillingNeverAnswersHoldsUpOnlyItsOwnWait) {
    openStore();
    buyPack();
    // The time limit gives up the first attempt, so the second one sends its own request instead
    // of joining the old one. A single delivery then yields a single "bought".
    advance(WFShop::kStoreTimeout);
    buyPack();
    EXPECT_THAT(billing.take(), ElementsAre("purchase pack.id", "purchase pack.id"));
    billing.deliver({.state = State::kPurchased, .productIdentifier = "pack.id"});
    EXPECT_THAT(outcomes(), ElementsAre("will buy pack", "not bought pack", "will buy pack", "bought pack"));
}

TEST_F(GoogleShop, APaymentThatComesAfterTheTimeOutIsStillCredited) {
    openStore();
    // With blockInterface set no activity indicator is shown, yet the time limit still runs. The
    // money may have been taken by then, so a late delivery has to be credited even after "not
    // bought" was announced.
    buyPack(true);
    EXPECT_FALSE(isWaiting());
    advance(WFShop::kStoreTimeout);
    billing.deliver({.state = State::kPurchased, .productIdentifier = "pack.id"});
    EXPECT_THAT(outcomes(), ElementsAre("will buy pack", "not bought pack", "bought pack"));
}

TEST_F(GoogleShop, EachFailureHasItsAlertAndEndsTheWaitAMomentLater) {
    // An empty title means that no alert opens for that error. In the three cases the outcome
    // follows within 100 ms and not in the delivery itself, and the failed transaction is still
    // finished.
    const std::pair<int, std::string> cases[] = {{7, "Already yours"}, {-1005, ""}, {3, "Purchase failed"}};
    for (const auto& [errorType, title] : cases) {
        openStore();
        buyPack();
        billing.deliver({.state = State::kFailed, .productIdentifier = "pack.id", .errorType = errorType});
        EXPECT_EQ(alert().title, title);
        EXPECT_THAT(outcomes(), ElementsAre("will buy pack"));
        advance(100ms);
        EXPECT_THAT(outcomes(), ElementsAre("not bought pack"));
        EXPECT_FALSE(isWaiting());
        EXPECT_THAT(billing.take(), Contains("finish pack.id"));
    }
}

TEST_F(GoogleShop, ARestoreGivesALimitedProductOnceAndLogsNoPrice) {
    openStore();
    // Removes what the launch sent, so that the empty list further down speaks for the restored
    // purchases alone.
    attribution.take();
    shop().restore();
    shop().restore();
    EXPECT_THAT(billing.take(), ElementsAre("restore"));
    // The product limits restoring, so its 25 coins are given once and the repeat is just
    // reported. With the pack's 500 the balance is 100 + 25 + 500 = 625.
    billing.deliver({.state = State::kRestored, .productIdentifier = "ads.id"});
    billing.deliver({.state = State::kRestored, .productIdentifier = "ads.id"});
    // Delivered as a purchase, but while the restore runs it is logged as a restore and sends no
    // price. After kRestoreTime the same delivery counts as a new sale and its price is sent.
    billing.deliver({.state = State::kPurchased, .productIdentifier = "pack.id"});
    EXPECT_EQ(balance("coins"), 625);
    EXPECT_EQ(device.timesPrinted("more than once"), 1);
    EXPECT_THAT(tracker.take(), Contains("event|WF-In App Purchase|Restore|pack.id|-"));
    EXPECT_THAT(attribution.take(), IsEmpty());

    advance(WFShop::kRestoreTime);
    billing.deliver({.state = State::kPurchased, .productIdentifier = "pack.id"});
    EXPECT_THAT(attribution.take(), ElementsAre("purchase pack.id 1.99 EUR"));
}

TEST_F(GoogleShop, AnUnknownProductIsWarnedOfAndFinished) {
    openStore();
    buyPack();
    // The id belongs to no product in the catalogue. It must still be finished, and the wait for
    // the pack ends with it.
    billing.deliver({.state = State::kPurchased, .productIdentifier = "old.id"});
    EXPECT_EQ(device.timesPrinted("unknown product: old.id"), 1);
    EXPECT_THAT(billing.take(), Contains("finish old.id"));
    EXPECT_FALSE(isWaiting());
}

TEST_F(GoogleShop, FaultsAroundAPurchaseDoNotKeepItFromBeingCompleted) {
    openStore();
    attribution.works = false;
    // The handle has to stay alive, or the throwing listener might be gone before the delivery.
    // Neither its error nor the failing attribution may stop the crediting, consuming and
    // finishing; both are reported on their own channels.
    const auto faulty = context().notifications.registerListener(kNotificationDidBuy, [] { throw engine::Error("x"); });
    billing.deliver({.state = State::kPurchased, .productIdentifier = "pack.id"});
    EXPECT_THAT(takeUnhandledErrors(), ElementsAre("x"));
    EXPECT_EQ(balance("coins"), 600);
    EXPECT_THAT(billing.take(), ElementsAre("consume pack.id", "finish pack.id"));
    EXPECT_THAT(tracker.take(), Contains("error|Could't log purchase on AppsFlyer: offline"));
}

TEST_F(GoogleShop, BillingThatDoesNotStartGivesWayToThePlatformsStore) {
    // Both kits are installed and billing refuses to start, so the platform's store takes over,
    // under the name "google" and with the same two opening calls.
    auto& store = install<support::FakePlatformStore>();
    billing.starts = false;
    launch();
    EXPECT_THAT(tracker.take(), Contains("error|Could't load Google IAP v3: no billing service"));
    EXPECT_EQ(store.storeName, "google");
    EXPECT_THAT(store.take(), ElementsAre("init", "load ads.id,pack.id"));
}

TEST_F(GoogleShop, TheDummyStoreSellsInADebugBuildOnly) {
    config.core.store.dummystore = true;
    launch();
    EXPECT_THAT(billing.take(), Contains("init"));
    attribution.take();

    // The flag is set between two launches: without debug the real billing is started although the
    // dummy store is switched on.
    config.core.configWF.debug = true;
    launch();
    for (const char* button : {"Cancel", "Buy"}) {
        buyPack();
        // The dummy store asks for confirmation after a delay, so the test advances until the
        // alert appears, for 1600 ms at most.
        ASSERT_TRUE(advanceUntil([&] { return alert().message == "Confirm purchase for 'pack.id'"; }, 1600ms));
        // Throws away the announcements up to the alert, including the cancelled round's, so that
        // the list at the end begins with the confirmed purchase.
        outcomes();
        answerAlert(button);
        EXPECT_FALSE(isWaiting());
    }
    shop().restore();
    advance(750ms);
    EXPECT_THAT(outcomes(), ElementsAre("bought pack", "bought noAds"));
    EXPECT_EQ(balance("coins"), 625);
    EXPECT_EQ(shop().getLocalizedIAPPrice(product("pack")), "R$ 12,34");
    // Nothing is sent for these sales, whereas the same fixture does send a price for a purchase
    // through billing.
    EXPECT_THAT(attribution.take(), IsEmpty());
}

class AppleShop : public ShopTest {
protected:
    // The store member is initialised before this body runs, so the launch finds it installed.
    // With bypassOnlineProducts set, a purchase goes out without waiting for a product list.
    AppleShop() {
        config.core.store = {.target = StoreName::kApple, .bypassOnlineProducts = true};
        launch();
        store.take();
    }

    support::FakePlatformStore& store = install<support::FakePlatformStore>();
};

TEST_F(AppleShop, APurchaseIsLoggedWithoutItsPriceAndNeedsNoConsuming) {
    store.listProducts(kListed);
    // Here the value comes from price and not from the micros, and the purchase is logged with 0
    // and USD instead. The wait ends with the purchase itself, since no consumption is reported.
    EXPECT_EQ(shop().getLocalizedIAPPriceValue(product("pack")), 2.5);
    shop().buy(&product("pack"), {.isIAP = true});
    store.deliver({.state = State::kPurchased, .productIdentifier = "pack.id"});
    EXPECT_THAT(tracker.take(), Contains("purchase|pack.id|0|USD"));
    EXPECT_FALSE(isWaiting());
}

TEST_F(AppleShop, AFailureEndsTheWaitOnAnyDevice) {
    shop().buy(&product("pack"), {.isIAP = true});
    // No time is advanced after the failure: the outcome is there at once, unlike with Google
    // billing, where it follows a moment later.
    store.deliver({.state = State::kFailed, .productIdentifier = "pack.id"});
    EXPECT_THAT(outcomes(), ElementsAre("will buy pack", "not bought pack"));
    EXPECT_THAT(store.take(), ElementsAre("purchase pack.id", "finish pack.id"));
}

TEST_F(AppleShop, AStoreThatCannotSellSaysSoAndIsStartedAgain) {
    // Each attempt starts the store again instead of sending a purchase or a restore. The purchase
    // is refused at once, while the restore waits until the time limit; both failures are
    // announced without a product.
    store.sells = false;
    shop().buy(&product("pack"), {.isIAP = true});
    EXPECT_FALSE(isWaiting());
    answerAlert("OK");
    shop().restore();
    EXPECT_TRUE(isWaiting());
    advance(WFShop::kStoreTimeout);
    EXPECT_FALSE(isWaiting());
    EXPECT_THAT(outcomes(), ElementsAre("will buy pack", "not bought -", "not bought -"));
    EXPECT_THAT(store.take(), ElementsAre("init", "init"));
}

TEST_F(ShopTest, AmazonKnowsOnlyPurchasedAndCancelled) {
    auto& amazon = install<support::FakeAmazonIAP>();
    config.core.store.target = StoreName::kAmazon;
    launch();
    amazon.listProducts(kListed);
    // The first and the last status both credit the pack, 100 + 2 * 500 = 1100, and the middle one
    // counts as not bought. No purchase with a price is logged for any of them.
    for (const char* status : {"SUCCESSFUL", "INVALID_SKU", "ALREADY_ENTITLED"}) {
        shop().buy(&product("pack"), {.isIAP = true});
        amazon.deliver({.prodId = "pack.id", .status = status});
        EXPECT_FALSE(isWaiting());
    }
    EXPECT_EQ(balance("coins"), 1100);
    EXPECT_THAT(outcomes(), Contains("not bought pack").Times(1));
    EXPECT_THAT(tracker.take(), testing::Not(Contains(testing::StartsWith("purchase|"))));
}

}  // namespace
}  // namespace wfkit
