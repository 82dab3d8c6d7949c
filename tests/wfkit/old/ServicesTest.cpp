/*
 * Exercises the first versions of four services: tweens, timed trial credits, event reporting and
 * the product table. The fixtures fetch their module from the registry of the running library, so
 * the first fetch after a boot also builds it. Time is moved by hand, and results are read back
 * from credits, recorded calls or tween state. The last tests pass one stored product table
 * between the first version and the current one.
 */
#include <gmock/gmock.h>

#include "support/wfkit/LibraryTest.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Core/WFUtil.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Store/WFProductsDB.h"
#include "wfkit/old/WFAnalyticsV1.h"
#include "wfkit/old/WFProductsDBv1.h"
#include "wfkit/old/WFTransitionV1.h"
#include "wfkit/old/WFTrialsManagerV1.h"

namespace wfkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FirstTweens : public support::LibraryTest {
protected:
    WFTransitionV1& tweens() { return *context().modules.load<WFTransitionV1>("wfkit.WFTransition-v1"); }
    engine::DisplayObject& newObject() { return stage().add<engine::Group>(); }
    engine::Tween engineTween() { return context().runtime.tweens().to(newObject(), {.x = 10}); }
};

TEST_F(FirstTweens, CancelAllReachesWhatWasStartedSinceTheLoadingUnlessItOptedOut) {
    // Started before the first tweens() call builds the module, so cancelAll() leaves it running.
    // The order of these lines matters.
    const engine::Tween earlier = engineTween();
    const engine::Tween listed = tweens().from(newObject(), {.x = 10});
    // Made directly by the engine, yet cancelled, because it began after the module was loaded.
    const engine::Tween someoneElses = engineTween();
    const engine::Tween unlisted = tweens().to(newObject(), {.x = 10}, WFTransitionV1::Listed::kNo);
    engine::Tween successor;
    // The callback starts a new tween while cancelAll() is at work. It survives, so cancelAll()
    // must cover only what existed when it was called.
    tweens().to(newObject(), {.x = 10, .onCancel = [&] { successor = engineTween(); }});

    tweens().cancelAll();
    EXPECT_FALSE(listed.isActive());
    EXPECT_FALSE(someoneElses.isActive());
    EXPECT_TRUE(earlier.isActive());
    EXPECT_TRUE(unlisted.isActive());
    EXPECT_TRUE(successor.isActive());
}

TEST_F(FirstTweens, ADissolveCrossesTwoObjectsAndEndsWithEither) {
    auto& source = newObject();
    auto& destination = newObject();
    const engine::Tween dissolve = tweens().dissolve(source, destination, 400ms, 100ms);
    // After the 100 ms delay, 100 of the 400 ms have run: the source is at 1 - 0.25 = 0.75 and the
    // destination at 0.25.
    advance(200ms);
    EXPECT_NEAR(source.alpha, 0.75, 0.05);
    EXPECT_NEAR(destination.alpha, 0.25, 0.05);
    destination.removeSelf();
    EXPECT_FALSE(dissolve.isActive());
}

TEST_F(FirstTweens, AnObjectNumbersItsTweensOrReplacesThemById) {
    TransitionControlsV1 object;
    const engine::Tween numbered = engineTween(), first = engineTween(), second = engineTween();
    // Without an id the object hands out "1", then "2". With an id, a new tween cancels the one
    // that held it.
    EXPECT_EQ(object.startTransition(engineTween()), "1");
    EXPECT_EQ(object.startTransition(numbered), "2");
    object.startTransition("fade", first);
    EXPECT_EQ(object.startTransition("fade", second), "fade");
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(second.isActive());
    object.cancelAllTransitions();
    EXPECT_FALSE(second.isActive() || numbered.isActive());
}

class FirstTrials : public support::LibraryTest {
protected:
    WFTrialsManagerV1& trials() { return *context().modules.load<WFTrialsManagerV1>("wfkit.WFTrialsManager-v1"); }
    double balance() { return context().credits.getCredits("kCreditTrial"); }
    void setBalance(double quantity) { context().credits.setCredits("kCreditTrial", quantity); }
};

TEST_F(FirstTrials, WholePeriodsArePaidOnceEvenAfterACrash) {
    EXPECT_THROW(trials().check(), engine::Error);
    trials().init({.trialsForUpdate = 2});
    setBalance(-11);
    device.epochSeconds += 25;
    // The period is 10 seconds, so 10 - 25 = -15. The check pays two whole periods of 2, taking
    // -11 to -7, and restarts the countdown, dropping the odd 5 seconds.
    EXPECT_EQ(trials().timeToUpdate(), -15);
    trials().check();

    // The payment and its time have to be stored before the kill, or the next check would pay
    // again. Only 9 seconds have passed since, which leaves 1.
    kill();
    device.epochSeconds += 9;
    trials().init({.trialsForUpdate = 2});
    trials().check();
    EXPECT_EQ(balance(), -7);
    EXPECT_EQ(trials().timeToUpdate(), 1);
    // From -7 to the full 50 takes 57 credits at 2 per 10 seconds: 57 / 2 * 10 = 285. The 9
    // seconds already waited are not subtracted.
    EXPECT_EQ(trials().timeToFullTrials(), 285);
    trials().update(100);
    EXPECT_EQ(balance(), 50);
}

// A balance above the ceiling is neither paid nor cut back. At 4 seconds the countdown stays at 6;
// at 12 a period has passed, so the check restarts it at 10.
TEST_F(FirstTrials, AFullCreditIsLeftAloneWhileItsPeriodsPass) {
    trials().init();
    setBalance(60);
    device.epochSeconds += 4;
    trials().check();
    EXPECT_EQ(trials().timeToUpdate(), 6);
    device.epochSeconds += 8;
    trials().check();
    EXPECT_EQ(trials().timeToUpdate(), 10);
    EXPECT_EQ(balance(), 60);
    EXPECT_EQ(trials().timeToFullTrials(), 0);
}

struct RecordingFlurry : engine::Flurry {
    void init(const std::string& apiKey) override { calls.push_back("init " + apiKey); }
    void logEvent(const std::string& name, const engine::EventParameters& parameters) override {
        calls.push_back(name);
        lastParameters = parameters;
        // Thrown after the recording, so a failed attempt still shows up in calls.
        engine::require(!fails, "no connection");
    }

    std::vector<std::string> calls;
    engine::EventParameters lastParameters;
    bool fails = false;
};

class FirstAnalytics : public support::LibraryTest {
protected:
    FirstAnalytics() { config.analytics.flurry = {.iOS = "APPLE", .android = "GOOGLE"}; }

    // The platform is set between quit() and boot() so that the new run starts with it. The calls
    // are cleared before the load, which makes the module's own init the first entry.
    WFAnalyticsV1& launchOn(const std::string& platformName) {
        quit();
        device.deviceInfo.platformName = platformName;
        boot();
        flurry.calls.clear();
        return *context().modules.load<WFAnalyticsV1>("wfkit.WFAnalytics-v1");
    }

    RecordingFlurry& flurry = device.plugins().install(std::make_shared<RecordingFlurry>());
};

TEST_F(FirstAnalytics, AHitIsOneEventName) {
    WFAnalyticsV1& analytics = launchOn("Android");
    // A missing label leaves no gap in the name, an explicit 0 is kept, and 1e6 is written out in
    // full. The hit refused for its empty action records nothing.
    analytics.sendEventHit("Shop", "Buy", {}, 0);
    analytics.sendEventHit("Shop", "Buy", "Coins", 2.5);
    analytics.sendEventHit("Shop", "Buy", {}, 1e6);
    analytics.sendSocialHit("Twitter", "Post", "Home");
    EXPECT_THROW(analytics.sendEventHit("Shop", ""), engine::Error);
    EXPECT_THAT(flurry.calls, ElementsAre("init GOOGLE", "Shop-Buy-0", "Shop-Buy-Coins-2.5", "Shop-Buy-1000000",
                                          "Twitter-Post-Home"));
}

TEST_F(FirstAnalytics, ErrorsAndItsOwnFailuresAreReportedOnce) {
    WFAnalyticsV1& analytics = launchOn("Android");
    safeCall(runtime(), [] { throw engine::Error("burnt"); });
    takeUnhandledErrors();
    EXPECT_THAT(flurry.lastParameters["error"], HasSubstr("burnt"));
    EXPECT_TRUE(flurry.lastParameters.contains("stackTrace"));

    flurry.fails = true;
    analytics.sendEventHit("Shop", "Buy");
    // The failed hit is followed by one analyticsError, which fails too because the recorder still
    // throws. That second failure is not reported in turn, or the reports would never end.
    EXPECT_THAT(flurry.calls, ElementsAre("init GOOGLE", "scriptError", "Shop-Buy", "analyticsError"));
    EXPECT_EQ(flurry.lastParameters["event"], "Shop-Buy");
}

TEST_F(FirstAnalytics, NothingIsSentFromADesktopOrADebugBuild) {
    launchOn("Linux").sendEventHit("Shop", "Buy");
    EXPECT_THAT(flurry.calls, IsEmpty());
    // A debug build still starts the service but holds back the hit, while the desktop run above
    // does not even send init.
    config.core.configWF.debug = true;
    launchOn("Android").sendEventHit("Shop", "Buy");
    EXPECT_THAT(flurry.calls, ElementsAre("init GOOGLE"));
}

class FirstProducts : public support::LibraryTest {
protected:
    WFProductsDBv1& products() { return *context().modules.load<WFProductsDBv1>("wfkit.WFProductsDB-v1"); }
    double balance(std::string_view credit) { return context().credits.getCredits(credit); }

    const WFProduct hat{.name = "hat",
                        .productId = "hat.id",
                        .purchaseCredits = {{"hats", 1}},
                        .extraCredits = {{"stars", 3}},
                        .chargeCredits = CreditList{{"coins", 40}}};
    const WFProduct boost{.name = "boost",
                          .consumable = true,
                          .purchaseCredits = {{"boosts", 2}},
                          .chargeCredits = CreditList{{"coins", 5}}};
};

TEST_F(FirstProducts, OwningIsHoldingTheCreditsAndAConsumableIsNeverOwned) {
    products().createDB({boost});
    products().addNewProduct(hat);
    EXPECT_THAT(products().getIAPProductsList(), IsEmpty());
    context().credits.setCredits("coins", 100);

    products().buyProduct(*products().getProduct("boost"));
    EXPECT_EQ(products().getPurchaseCount(boost), 0);
    EXPECT_TRUE(products().canBuyProductWithCredits(boost));

    // With true, only the purchase credit is granted: the 40 coins are not charged and the 3 stars
    // are not given. The 95 coins are 100 less 5 for the boost.
    products().buyProduct(*products().getProductForId("hat.id"), true);
    EXPECT_EQ(products().getPurchaseCount(hat), 1);
    EXPECT_FALSE(products().canBuyProductWithCredits(hat));
    EXPECT_EQ(balance("coins"), 95);
    EXPECT_EQ(balance("stars"), 0);
    EXPECT_EQ(products().purchasedCreditsOfType(hat, "stars"), 0);
    // The count follows the credits held, so emptying them ends the ownership.
    context().credits.setCredits("hats", 0);
    EXPECT_EQ(products().getPurchaseCount(hat), 0);
}

TEST_F(FirstProducts, TheCurrentVersionReadsAndWritesATableThatTheFirstMade) {
    products().createDB({boost});
    restart();
    {
        WFProductsDB current(context());
        // Adding the hat must keep the boost row that the first version wrote. The current version
        // counts the purchase of a consumable, where the first reports 0.
        current.createDB({hat});
        current.buyProduct(*current.getProduct("boost"));
        EXPECT_EQ(current.getProduct("boost")->purchaseCount, 1);
        EXPECT_EQ(current.getProduct("hat")->extraCredits, hat.extraCredits);
    }
    EXPECT_THAT(products().getIAPProductsList(), ElementsAre("hat.id"));
}

TEST_F(FirstProducts, TheFirstVersionReadsAndWritesATableThatTheCurrentMade) {
    WFProductsDB(context()).createDB({hat});
    products().createDB({boost});
    EXPECT_EQ(products().getProduct("hat")->chargeCredits, hat.chargeCredits);
    // After the restart the current version works from what was stored, and the hat's extra
    // credits must have survived the first version's write.
    restart();
    WFProductsDB current(context());
    EXPECT_EQ(current.getProduct("boost")->purchaseCredits, boost.purchaseCredits);
    EXPECT_EQ(current.getProduct("hat")->extraCredits, hat.extraCredits);
}

}  // namespace
}  // namespace wfkit
