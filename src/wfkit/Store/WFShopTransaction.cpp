/*
 * Picks one store backend during construction, hands it a listener, and passes requests for
 * product lists, purchases and restores on to it. Answers come back two ways: lists through
 * onProductsLoaded(), which keeps them for later price lookups, and transactions through
 * onTransaction(), which announces them and then finishes them. Requests return nothing, so
 * callers learn the outcome from notifications. A backend that cannot sell is not asked to: the
 * request ends in an alert and a cancellation, and the backend is set up again.
 */
#include "wfkit/Store/WFShopTransaction.h"

#include "engine/motion/Timers.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Context.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Presentation/WFI18n.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/WFNatives/NativePlugin.h"
#include "wfkit/WFNatives/WFAmazonIAP.h"
#include "wfkit/WFPluginWrappers/WFDummyStore.h"
#include "wfkit/WFPluginWrappers/WFGoogleIAPv3.h"

namespace wfkit {
namespace {

using State = engine::StoreTransaction::State;

/// Between a failure and its announcement, while the store's own sheet goes away.
constexpr engine::Millis kFailureDelay = 100ms;

/// Stands in for a store that the device lacks, so that nobody waits for it.
class AbsentStore final : public engine::StoreBackend, public engine::Trackable {
public:
    explicit AbsentStore(engine::Runtime& runtime) : runtime_(runtime) {}

    // Purchases and restores are refused on this answer before they reach the empty methods below,
    // so the caller still gets its cancellation.
    bool canMakePurchases() const override { return false; }
    void init(std::string_view, engine::TransactionListener) override {}
    void loadProducts(const engine::StoreProductIds&, engine::StoreProductsListener listener) override {
        // An empty list is still an answer: it fills in the product list and sends the loaded
        // notification, which ends the wait. Posting it keeps the listener from running inside the
        // request.
        runtime_.post(*this, [listener = std::move(listener)] { listener({}); });
    }
    void purchase(const std::string&) override {}
    void restore() override {}

private:
    engine::Runtime& runtime_;
};

/// The text of what a call throws.
std::optional<std::string> errorOf(const std::function<void()>& call) {
    try {
        call();
        return std::nullopt;
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception become text; others pass through to the
        // caller.
        return error.what();
    }
}

}  // namespace

// Member order matters: chooseBackend() fills wrapper_ and may return absentStore_, so both must
// be declared ahead of backend_. The store is set up in the body, when all members exist, because
// its listener writes to them.
WFShopTransaction::WFShopTransaction(const Context& context, const WFAppTrackerConfig& tracker)
    : context_(context),
      tracker_(context, tracker),
      absentStore_(std::make_unique<AbsentStore>(context.runtime)),
      backend_(&chooseBackend()) {
    init();
}

engine::StoreBackend& WFShopTransaction::chooseBackend() {
    engine::Runtime& runtime = context_.runtime;
    // Tested first, so with debug and the dummy store both on, the store that the build targets is
    // not considered here.
    if (context_.configWF.debug && context_.store.dummystore) {
        wrapper_ = std::make_unique<WFDummyStore>(runtime, [&products = context_.products](const std::string& id) {
            const WFProduct* product = products.getProductForId(id);
            return product && product->consumable;
        });
    } else if (context_.store.amazon()) {
        auto* plugin = findNativePlugin<engine::AmazonIAP>(runtime);
        if (!plugin) return *absentStore_;
        wrapper_ = std::make_unique<WFAmazonIAP>(*plugin);
    } else if (context_.store.google()) {
        wrapper_ = std::make_unique<WFGoogleIAPv3>(runtime, runtime.device().plugins().find<engine::GoogleBilling>());
    }
    return wrapper_ ? *wrapper_ : platformStore();
}

engine::StoreBackend& WFShopTransaction::platformStore() {
    engine::StoreBackend* store = context_.runtime.device().plugins().find<engine::PlatformStore>();
    // hasStore() compares with this very object, so another absent store returned here would pass
    // for a real one.
    return store ? *store : *absentStore_;
}

// Only a failure on Google changes the backend: the platform store takes the wrapper's place and
// is set up instead. The switch lasts, since chooseBackend() is not run again. For other stores
// the error text is dropped.
void WFShopTransaction::init() {
    const std::optional<std::string> error = initBackend();
    if (!error || !context_.store.google()) return;
    context_.analytics.sendErrorHit("Could't load Google IAP v3: " + *error);
    backend_ = &platformStore();
    initBackend();
}

std::optional<std::string> WFShopTransaction::initBackend() {
    return errorOf([this] {
        backend_->init(engine::nameOf(kStoreNames, getCurrentStore()),
                       engine::guarded(*this, std::bind_front(&WFShopTransaction::onTransaction, this)));
    });
}

StoreName WFShopTransaction::getCurrentStore() const {
    return context_.store.target;
}

void WFShopTransaction::loadOnlineProducts(const engine::StoreProductIds& ids) {
    const engine::Millis now = context_.runtime.now();
    // A load begun at 100 s blocks others until 130 s, and at exactly 130 s a new one may start.
    // An answer clears the mark sooner.
    if (loadingSince_ && now < *loadingSince_ + kLoadPatience) return;
    if (ids.empty()) {
        context_.runtime.log().print("Warning :: WFProducts :: Trying to load online IAP with empty list");
        return;
    }
    // Set before the call: a backend that answered at once would clear the mark, and setting it
    // afterwards would then block loads for 30 s with none under way.
    loadingSince_ = now;
    backend_->loadProducts(ids, engine::guarded(*this, std::bind_front(&WFShopTransaction::onProductsLoaded, this)));
}

void WFShopTransaction::onProductsLoaded(const std::vector<engine::StoreProduct>& products) {
    loadingSince_.reset();
    // This destroys the old list, so a pointer from findOnlineProduct() must not be kept across a
    // load. If an id is repeated, its last entry stays.
    OnlineProductList& list = onlineProductList_.emplace();
    for (const engine::StoreProduct& product : products) list[product.productIdentifier] = product;
    context_.notifications.notify(kNotificationLoadedOnlineProducts);
}

const engine::StoreProduct* WFShopTransaction::findOnlineProduct(std::string_view id) const {
    if (!onlineProductList_) return nullptr;
    const auto found = onlineProductList_->find(id);
    return found == onlineProductList_->end() ? nullptr : &found->second;
}

void WFShopTransaction::purchaseProductById(const std::string& id) {
    if (!backend_->canMakePurchases()) return refuse("WFShopTransaction Unavailable Purchase Description");
    backend_->purchase(id);
}

void WFShopTransaction::restorePurchases() {
    if (!backend_->canMakePurchases()) return refuse("WFShopTransaction Unavailable Restore Description");
    backend_->restore();
}

void WFShopTransaction::refuse(std::string_view messageKey) {
    showAlert("WFShopTransaction Alert Title", context_.i18n.t(messageKey));
    // No transaction exists at this point, so the cancellation carries no id, even when a purchase
    // was asked for by id.
    context_.notifications.notify(kNotificationTransactionCancelled, std::nullopt);
    // The player may allow purchases before trying again.
    init();
}

void WFShopTransaction::consumePurchase(const std::string& id) {
    // False hides the indicator now. Otherwise it stays up until the consumed transaction arrives
    // and announce() hides it.
    if (!backend_->consumePurchase(id)) context_.runtime.dialogs().setActivityIndicator(false);
}

void WFShopTransaction::onTransaction(const engine::StoreTransaction& transaction) {
    // Whatever a listener does: a purchase that is delivered again would be credited again.
    context_.runtime.protect([&] { announce(transaction); });
    // Comes after the announcement, so listeners have heard of a purchase before the store is told
    // that it is done with.
    backend_->finishTransaction(transaction);
}

void WFShopTransaction::announce(const engine::StoreTransaction& transaction) {
    const State state = transaction.state;
    if (state == State::kPurchased || state == State::kRestored) {
        const std::string id = transaction.productIdentifier.value_or("");
        // With logAsRestore_ set, a purchased transaction skips the price log and is emitted as a
        // restore, yet the completion notice below is the same.
        const bool isRestore = state == State::kRestored || logAsRestore_;
        if (!isRestore) logPrice(id);
        // A fault in the logging must not cost the player the goods.
        context_.runtime.protect([&] { purchaseLogged.emit(id, isRestore); });
        context_.notifications.notify(kNotificationTransactionComplete, id);
    } else if (state == State::kFailed && (context_.platform.ios || context_.store.google())) {
        reportFailure(transaction);
    } else if (state == State::kConsumed && !transaction.isError) {
        context_.runtime.dialogs().setActivityIndicator(false);
    } else {
        // Also takes a failure on a store that is neither on iOS nor Google, and a consumption
        // that went wrong: both cancel at once, without an alert.
        context_.notifications.notify(kNotificationTransactionCancelled, transaction.productIdentifier);
    }
}

void WFShopTransaction::reportFailure(const engine::StoreTransaction& transaction) {
    // Started before the checks below, so the cancellation is announced even when they return
    // early. The id is copied because the transaction is only borrowed for this call.
    context_.runtime.timers().start(*this, kFailureDelay, [this, id = transaction.productIdentifier] {
        context_.notifications.notify(kNotificationTransactionCancelled, id);
    });
    const bool isGoogle = context_.store.google();
    // The player's own cancellation needs no alert. The error types are Google's codes, so they
    // are compared only there.
    if (isGoogle && transaction.errorType == engine::GoogleBilling::kCancelledByUser) return;
    if (isGoogle && transaction.errorType == engine::GoogleBilling::kAlreadyOwned) {
        showAlert("WFShopTransaction AlreadyOwned Title",
                  context_.i18n.t("WFShopTransaction AlreadyOwned Description"));
    } else {
        showAlert("WFShopTransaction Failed", transaction.errorString);
    }
}

void WFShopTransaction::logPrice(const std::string& id) {
    const engine::StoreProduct* listed = findOnlineProduct(id);
    if (!listed || context_.store.amazon()) return;
    // The Apple store does not say which currency its price is in.
    const std::optional<double> price = context_.store.apple() ? 0 : listed->priceFromMicros();
    const std::optional<std::string> currency = context_.store.apple() ? "USD" : listed->priceCurrencyCode;
    // Apple's fixed pair always gets past this; for another store, a missing price or currency
    // means that nothing is logged.
    if (!price || !currency) return;

    WFAnalytics& analytics = context_.analytics;
    // Each service has its own guard, so an exception from the tracker does not keep the purchase
    // from analytics.
    if (const auto error = errorOf([&] { tracker_.logPurchase(id, *price, *currency); })) {
        analytics.sendErrorHit("Could't log purchase on AppsFlyer: " + *error);
    }
    if (const auto error = errorOf([&] { analytics.sendPurchaseHit(id, *price, *currency); })) {
        analytics.sendErrorHit("Could't log purchase on GA: " + *error);
    }
}

void WFShopTransaction::showAlert(std::string_view titleKey, std::string message) {
    const WFI18n& i18n = context_.i18n;
    context_.runtime.dialogs().showAlert({i18n.t(titleKey), std::move(message), {i18n.t("WFShopTransaction Confirm")}});
}

}  // namespace wfkit
