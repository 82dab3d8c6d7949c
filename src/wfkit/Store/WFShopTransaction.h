/// The layer between the shop and the store that the build targets. It loads the store's list of products, asks for
/// purchases, turns every transaction into a notification, tells the player of failures, logs what was paid, and
/// finishes every transaction. A device without that store has one that lists nothing and cannot sell.
#pragma once

#include <memory>

#include "engine/core/Time.h"
#include "engine/device/Stores.h"
#include "wfkit/Core/WFNotification.h"
#include "wfkit/WFNatives/WFAppTracker.h"

namespace wfkit {

enum class StoreName;
struct Context;

/// With the store id. A failure counts as a cancellation, and may come without an id.
inline constexpr Notification<const std::string&> kNotificationTransactionComplete{"NotificationTransactionComplete"};
inline constexpr Notification<const std::optional<std::string>&> kNotificationTransactionCancelled{
    "NotificationTransactionCancelled"};
inline constexpr Notification<> kNotificationLoadedOnlineProducts{"NotificationLoadedOnlineProducts"};

using OnlineProductList = std::map<std::string, engine::StoreProduct, std::less<>>;

class WFShopTransaction : public engine::Trackable {
public:
    /// A load that has been silent for this long no longer keeps another from starting.
    static constexpr engine::Millis kLoadPatience = 30s;

    WFShopTransaction(const Context& context, const WFAppTrackerConfig& tracker);

    /// With the store id and whether it is a restore, for each transaction that is about to be announced as complete.
    engine::Signal<const std::string&, bool> purchaseLogged;

    /// Ignored while another load is under way. The answer replaces the whole list.
    void loadOnlineProducts(const engine::StoreProductIds& ids);
    /// Nothing until the first load is answered.
    const std::optional<OnlineProductList>& getOnlineProductsList() const { return onlineProductList_; }
    const engine::StoreProduct* findOnlineProduct(std::string_view id) const;

    /// Where the store cannot sell, both say so and announce a cancellation before they return.
    void purchaseProductById(const std::string& id);
    void restorePurchases();
    /// Hides the activity indicator once that is done.
    void consumePurchase(const std::string& id);
    /// While it is set, purchased transactions are logged as restored ones: not every store tells them apart.
    void setLogAsRestore(bool logAsRestore) { logAsRestore_ = logAsRestore; }

    StoreName getCurrentStore() const;
    /// False on a device that has no store to wait for.
    bool hasStore() const { return backend_ != absentStore_.get(); }

private:
    engine::StoreBackend& chooseBackend();
    engine::StoreBackend& platformStore();
    void init();
    /// What went wrong, if anything did.
    std::optional<std::string> initBackend();
    void refuse(std::string_view messageKey);

    void onProductsLoaded(const std::vector<engine::StoreProduct>& products);
    void onTransaction(const engine::StoreTransaction& transaction);
    void announce(const engine::StoreTransaction& transaction);
    void reportFailure(const engine::StoreTransaction& transaction);
    void logPrice(const std::string& id);
    void showAlert(std::string_view titleKey, std::string message);

    const Context& context_;
    WFAppTracker tracker_;
    std::unique_ptr<engine::StoreBackend> absentStore_;
    std::unique_ptr<engine::StoreBackend> wrapper_;
    /// One of those two, or the device's own.
    engine::StoreBackend* backend_;
    std::optional<OnlineProductList> onlineProductList_;
    std::optional<engine::Millis> loadingSince_;
    bool logAsRestore_ = false;
};

}  // namespace wfkit
