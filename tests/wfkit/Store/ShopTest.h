/// A library with a small catalogue and 100 coins, which remembers what the shop announces.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Dialogs.h"
#include "support/engine/RecordingTracker.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShop.h"

namespace wfkit {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public support::LibraryTest {
protected:
    ShopTest() {
        config.products = [](const Context&) { return catalogue(); };
    }

    // Pack is sold by the store alone; noAds can be restored once and brings 25 extra coins; style
    // costs exactly the starting balance; boost is consumable and brings two stars, which a refund
    // has to take back.
    static WFProductsConfig catalogue() {
        return {
            {.name = "pack", .productId = "pack.id", .consumable = true, .purchaseCredits = {{"coins", 500}}},
            {.name = "noAds",
             .productId = "ads.id",
             .purchaseCredits = {{"noAds", 1}},
             .extraCredits = {{"coins", 25}},
             .limitRestore = true},
            {.name = "style", .purchaseCredits = {{"style", 1}}, .chargeCredits = CreditList{{"coins", 100}}},
            {.name = "boost",
             .consumable = true,
             .purchaseCredits = {{"boost", 1}},
             .extraCredits = {{"stars", 2}},
             .chargeCredits = CreditList{{"coins", 60}}},
        };
    }

    // The device shares ownership of the plugin, so the returned reference stays usable across
    // restarts. Install before launch() if the library has to find the plugin when it starts.
    template <class Plugin>
    Plugin& install() {
        return device.plugins().install(std::make_shared<Plugin>());
    }

    // The listeners are registered after the restart because they belong to the context that it
    // creates. The balance is set to 100 here as well, so a second launch in one test does not
    // continue with the coins of the first.
    void launch() {
        restart();
        context().credits.setCredits("coins", 100);
        remember(kNotificationDidBuy, "bought");
        remember(kNotificationDidNotBuy, "not bought");
        remember(kNotificationDidSell, "sold");
        remember(kNotificationDidRefund, "refunded");
        remember(kNotificationWillBuyIAP, "will buy");
        remember(kNotificationProductNotAvailable, "not available");
    }

    WFShop& shop() { return context().shop; }
    const WFProduct& product(std::string_view name) { return *context().products.getProduct(name); }
    double balance(std::string_view credit) { return context().credits.getCredits(credit); }
    bool isWaiting() { return runtime().dialogs().isActivityIndicatorShown(); }
    /// Empty when no alert is open.
    engine::Alert alert() {
        const engine::Alert* open = runtime().dialogs().currentAlert();
        return open ? *open : engine::Alert{};
    }
    /// Since the last time: "bought pack".
    std::vector<std::string> outcomes() { return std::exchange(outcomes_, {}); }

    // Installed while the members are initialised, before the constructor of any derived fixture
    // can launch the library.
    support::RecordingTracker& tracker = install<support::RecordingTracker>();

private:
    // Copies the outcome text into the listener, which outlives this call. The product can be
    // null, as when a null product was requested, and is then written as a dash.
    void remember(ShopNotification notification, const std::string& outcome) {
        listeners_.push_back(context().notifications.registerListener(notification, [=, this](const WFProduct* item) {
            outcomes_.push_back(outcome + " " + (item ? item->name : "-"));
        }));
    }

    // Declared before the subscriptions, so that it is destroyed after them and no listener can
    // write to a list that is gone.
    std::vector<std::string> outcomes_;
    engine::Subscriptions listeners_;
};

}  // namespace wfkit
