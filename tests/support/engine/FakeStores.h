/// Scripted stores and a recording attribution service. A store remembers each call as one line, "purchase coins", and
/// answers only when the test tells it to:
///
///     auto& billing = device.plugins().install(std::make_shared<support::FakeGoogleBilling>());
///     billing.listProducts({{.productIdentifier = "coins", .localizedPrice = "$0.99"}});
///     billing.deliver({.state = State::kPurchased, .productIdentifier = "coins"});
#pragma once

#include <utility>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/device/Stores.h"

namespace support {

// Records calls as lines of text, for the three stores and the attribution service to share. The
// stores add two kept listeners through `ScriptedStore`: one for purchase reports, set by `init`,
// and one for product lists, set by a load. Nothing is answered during the call itself; the test
// triggers `deliver` or `listProducts` later, after the matching `init` or load. Each concrete
// class mostly forwards its interface's calls to the `record` helpers.
class CallLog {
public:
    /// The calls since the last time.
    std::vector<std::string> take() { return std::exchange(calls_, {}); }

protected:
    template <class... Arguments>
    void record(std::string call, const Arguments&... arguments) {
        // Folds from the left, putting a space before each argument: "purchase" with "coins", 0.99
        // and "USD" becomes "purchase coins 0.99 USD".
        calls_.push_back((call + ... + fmt::format(" {}", arguments)));
    }

private:
    std::vector<std::string> calls_;
};

/// What the three stores have in common. `Report` is how this one tells of a purchase.
template <class Interface, class Report = engine::StoreTransaction>
class ScriptedStore : public Interface, public CallLog {
public:
    /// Answers the last load.
    void listProducts(const std::vector<engine::StoreProduct>& products) { std::exchange(onProducts_, {})(products); }
    // Can be called repeatedly, since the listener stays, whereas `listProducts` uses its listener
    // up. Before `init` the function is empty and calling it throws `std::bad_function_call`.
    void deliver(const Report& report) { onReport_(report); }

    void purchase(const std::string& id) override { record("purchase", id); }
    void restore() override { record("restore"); }

protected:
    void recordInit(std::function<void(const Report&)> listener) {
        record("init");
        onReport_ = std::move(listener);
    }
    void recordLoad(const engine::StoreProductIds& ids, engine::StoreProductsListener listener) {
        // Joined into one argument, so the ids "a" and "b" give "load a,b".
        record("load", fmt::to_string(fmt::join(ids, ",")));
        // A second load replaces a listener that is still waiting, which then never gets its
        // answer.
        onProducts_ = std::move(listener);
    }
    void recordFinish(const engine::StoreTransaction& transaction) {
        // A transaction without a product identifier is logged as "finish -".
        record("finish", transaction.productIdentifier.value_or("-"));
    }

private:
    std::function<void(const Report&)> onReport_;
    engine::StoreProductsListener onProducts_;
};

class FakePlatformStore final : public ScriptedStore<engine::PlatformStore> {
public:
    // Changes only what `canMakePurchases` answers; `purchase` is recorded either way.
    bool sells = true;
    std::string storeName;

    bool canMakePurchases() const override { return sells; }
    void init(std::string_view name, engine::TransactionListener listener) override {
        // The name is kept here because the logged line is just "init".
        storeName = name;
        recordInit(std::move(listener));
    }
    void loadProducts(const engine::StoreProductIds& ids, engine::StoreProductsListener listener) override {
        recordLoad(ids, std::move(listener));
    }
    void finishTransaction(const engine::StoreTransaction& transaction) override { recordFinish(transaction); }
};

class FakeGoogleBilling final : public ScriptedStore<engine::GoogleBilling> {
public:
    bool starts = true;

    void init(engine::TransactionListener listener) override {
        // Fails before anything is recorded, so an unsuccessful start leaves neither a line nor a
        // listener.
        engine::require(starts, "no billing service");
        recordInit(std::move(listener));
    }
    void loadProducts(const engine::StoreProductIds& ids, engine::StoreProductsListener listener) override {
        recordLoad(ids, std::move(listener));
    }
    void finishTransaction(const engine::StoreTransaction& transaction) override { recordFinish(transaction); }
    // Logs the first id alone: "a" and "b" leave "consume a".
    void consumePurchase(const engine::StoreProductIds& ids) override { record("consume", ids.at(0)); }
};

// Reports purchases as `AmazonPurchase` instead of the default `StoreTransaction`, hence the
// second template argument.
class FakeAmazonIAP final : public ScriptedStore<engine::AmazonIAP, engine::AmazonPurchase> {
public:
    void init(std::function<void(const engine::AmazonPurchase&)> handler) override { recordInit(std::move(handler)); }
    void loadItems(const engine::StoreProductIds& ids, engine::StoreProductsListener handler) override {
        recordLoad(ids, std::move(handler));
    }
};

class FakeAppTracker final : public engine::AppTracker, public CallLog {
public:
    bool works = true;

    void init(const std::string& developerKey, const std::string& appId) override {
        record("init", developerKey, appId);
    }
    bool logPurchase(const std::string& productId, double price, const std::string& currencyCode) override {
        // Checked first, so a purchase that fails here is absent from the log.
        engine::require(works, "offline");
        record("purchase", productId, price, currencyCode);
        return true;
    }
};

}  // namespace support
