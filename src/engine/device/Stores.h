/// The stores that sell for money, and the service that attributes installs and purchases. All of them answer on a
/// later step, never from inside a call.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Plugins.h"

namespace engine {

/// As much as the store tells of one product.
struct StoreProduct {
    std::string productIdentifier;
    std::string title;
    std::string description;
    /// From the Apple store.
    std::optional<double> price;
    std::optional<std::string> localizedPrice;
    /// From the Google store: millionths of a unit, and a code such as "USD".
    std::optional<double> priceAmountMicros;
    std::optional<std::string> priceCurrencyCode;

    std::optional<double> priceFromMicros() const {
        return priceAmountMicros ? std::optional(*priceAmountMicros / 1e6) : std::nullopt;
    }
};

struct StoreTransaction {
    enum class State { kPurchased, kRestored, kFailed, kCancelled, kConsumed };

    State state = State::kFailed;
    std::optional<std::string> productIdentifier;
    bool isError = false;
    int errorType = 0;
    std::string errorString;
    /// What only its own store understands.
    std::map<std::string, std::string> details;
};

using StoreProductIds = std::vector<std::string>;
using StoreProductsListener = std::function<void(const std::vector<StoreProduct>&)>;
using TransactionListener = std::function<void(const StoreTransaction&)>;

/// What every way of selling has in common.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;

    virtual bool canMakePurchases() const = 0;
    /// From then on every transaction reaches the listener. It may be called again, and throws when it fails.
    virtual void init(std::string_view storeName, TransactionListener listener) = 0;
    virtual void loadProducts(const StoreProductIds& ids, StoreProductsListener listener) = 0;
    virtual void purchase(const std::string& id) = 0;
    virtual void restore() = 0;
    /// Until it is finished, a store delivers a transaction again.
    virtual void finishTransaction(const StoreTransaction&) {}
    /// Answered by a consumed transaction. False, with no answer to come, from a store that does not consume.
    virtual bool consumePurchase(const std::string&) { return false; }
};

/// The platform's own.
class PlatformStore : public Plugin, public StoreBackend {
public:
    static constexpr std::string_view kName = "store";
};

class GoogleBilling : public Plugin {
public:
    static constexpr std::string_view kName = "googleBilling";
    /// Error types of a failed transaction.
    static constexpr int kAlreadyOwned = 7;
    static constexpr int kCancelledByUser = -1005;

    virtual void init(TransactionListener listener) = 0;
    virtual void loadProducts(const StoreProductIds& ids, StoreProductsListener listener) = 0;
    virtual void purchase(const std::string& id) = 0;
    virtual void restore() = 0;
    virtual void finishTransaction(const StoreTransaction& transaction) = 0;
    virtual void consumePurchase(const StoreProductIds& ids) = 0;
};

struct AmazonPurchase {
    std::string requestId;
    std::string userId;
    std::string purchaseToken;
    std::string prodId;
    std::string status;
};

class AmazonIAP : public Plugin {
public:
    static constexpr std::string_view kName = "WFNAmazonIAP";

    /// Restored items reach the handler too.
    virtual void init(std::function<void(const AmazonPurchase&)> handler) = 0;
    virtual void loadItems(const StoreProductIds& ids, StoreProductsListener handler) = 0;
    virtual void purchase(const std::string& id) = 0;
    virtual void restore() = 0;
};

class AppTracker : public Plugin {
public:
    static constexpr std::string_view kName = "WFNAppTracker";

    virtual void init(const std::string& developerKey, const std::string& appId) = 0;
    virtual bool logPurchase(const std::string& productId, double price, const std::string& currencyCode) = 0;
};

}  // namespace engine
