/*
 * Turns a request to buy into a credit purchase, a store transaction or a refusal, and announces
 * the outcome by notification. A credit purchase is finished within the call. A store purchase
 * goes on afterwards: it may first wait for the list of online products, then sends its request,
 * and ends when a transaction notification arrives or a timer runs out. One product at most waits
 * for the list, in waitingProduct_. Offers are alerts whose acceptance leads into these same
 * purchase paths.
 */
#include "wfkit/Store/WFShop.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Context.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Presentation/WFI18n.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShopTransaction.h"

namespace wfkit {
namespace {

constexpr const char* kStoreCategory = "WF-In App Purchase";
constexpr const char* kProductCategory = "WF-Product";
// Buttons count from 1, and displayOffer() puts "later" first and "confirm" second.
constexpr int kAcceptButton = 2;

engine::Alert notice(const WFI18n& i18n, std::string_view titleKey, std::string_view messageKey) {
    return {i18n.t(titleKey), i18n.t(messageKey), {i18n.t("WFShop Confirm")}};
}

}  // namespace

/// How one kind of offer is worded, to the player and to analytics.
struct WFShop::Offer {
    const char* titleKey;
    const char* messageKey;
    const char* category;
    // The analytics action for each answer. The two kinds of offer use different words ("Refused"
    // and "Refuse"), so each carries its own.
    const char* refused;
    const char* accepted;
};

WFShop::WFShop(const Context& context, WFShopTransaction& transactions)
    : context_(context), transactions_(transactions) {
    WFNotification& centre = context.notifications;
    centre.registerListener(kNotificationTransactionComplete, *this,
                            [this](const std::string& id) { onTransactionComplete(id); });
    centre.registerListener(kNotificationTransactionCancelled, *this,
                            [this](const std::optional<std::string>& id) { onTransactionCancelled(id); });
    centre.registerListener(kNotificationLoadedOnlineProducts, *this, [this] { onProductListLoaded(); });
    transactions.purchaseLogged.connect(std::bind_front(&WFShop::logIAPPurchase, this)).tieTo(*this);
    // Comes after the listeners are registered, so that even an immediate answer is heard.
    loadProductList();
}

void WFShop::buy(const WFProduct* product, const BuyOptions& options) {
    // The order matters: ownership is tested before the way of paying, so a product that is not
    // consumable and already owned is refused for store and credits alike.
    if (!product) {
        notAvailable(std::nullopt);
    } else if (!product->consumable && context_.products.alreadyBoughtProduct(*product)) {
        refuse(*product, "WFShop Already Bougth Title", "WFShop Already Bougth Description");
    } else if (options.isIAP) {
        buyInStore(*product, options.blockInterface);
    } else {
        buyWithCredits(*product, options);
    }
}

void WFShop::buyWithCredits(const WFProduct& product, const BuyOptions& options) {
    WFProducts& products = context_.products;
    if (products.hasEnoughChargedCredits(product)) {
        products.buyProduct(product);
        logCreditPurchase(product);
        context_.notifications.notify(kNotificationDidBuy, &product);
        return;
    }
    // With too few credits the store is offered instead: the product named in offerIAP, or this
    // one when no name is given. A name that the catalogue lacks, or a product without a store id,
    // ends in a refusal.
    const WFProduct* offered = options.offerIAP ? products.getProduct(*options.offerIAP) : &product;
    if (offered && offered->productIsIAP()) {
        displayIAPOffer(*offered, {.message = options.offerMSG});
    } else {
        refuse(product, "WFShop Alert Title", "WFShop No Credits Description");
    }
}

void WFShop::sellWithCredits(const WFProduct& product) {
    // sellProduct() checks nothing and could push a balance below 0, so credits that are already
    // spent stop the sale here, silently.
    if (!context_.products.hasPurchasedCredits(product)) return;
    context_.products.sellProduct(product);
    context_.notifications.notify(kNotificationDidSell, &product);
}

void WFShop::refundWithCredits(const WFProduct& product) {
    // A refund takes the extras too, so they must also still be held: if 10 bonus gems were
    // granted and 9 are left, nothing happens.
    if (!context_.products.hasPurchasedCredits(product) || !context_.products.hasExtraCredits(product)) return;
    context_.products.refundProduct(product);
    context_.notifications.notify(kNotificationDidRefund, &product);
}

void WFShop::unlockProduct(const WFProduct& product) {
    // Grants the credits without a charge, a count or a notification.
    context_.products.purchaseCreditsForProduct(product);
}

void WFShop::displayIAPOffer(const WFProduct& product, const OfferTexts& texts) {
    static constexpr Offer kOffer{"WFShop Alert Title", "WFShop Offer iAP Description", "WF-IAP Offer", "Refused",
                                  "Accepted"};
    displayOffer(kOffer, product, texts, [this](const WFProduct& offered) { buyInStore(offered, false); });
}

void WFShop::displayCreditsOffer(const WFProduct& product, const OfferTexts& texts, const BuyOptions& options) {
    static constexpr Offer kOffer{"WFShop Offer Credits Title", "WFShop Offer Credits Description", "WF-Credits Offer",
                                  "Refuse", "Accept"};
    // The options are copied, since the answer comes after this call has returned.
    displayOffer(kOffer, product, texts,
                 [this, options](const WFProduct& offered) { buyWithCredits(offered, options); });
}

void WFShop::displayOffer(const Offer& offer, const WFProduct& product, const OfferTexts& texts,
                          std::function<void(const WFProduct&)> accept) {
    const WFI18n& i18n = context_.i18n;
    engine::Alert alert{texts.title.value_or(i18n.t(offer.titleKey)),
                        texts.message.value_or(i18n.t(offer.messageKey)),
                        {i18n.t("WFShop Offer Later"), i18n.t("WFShop Offer Confirm")}};
    // The offer and the product are captured as copies, because the caller's objects may be gone
    // when the player answers.
    auto onAnswer = [this, offer, product, accept = std::move(accept)](std::optional<int> button) {
        // An alert that closes without a choice is neither an acceptance nor a refusal: nothing is
        // logged or announced.
        if (!button) return;
        const bool isAccepted = *button == kAcceptButton;
        context_.analytics.sendEventHit(offer.category, isAccepted ? offer.accepted : offer.refused, product.name);
        if (isAccepted) {
            accept(product);
        } else {
            // Listeners receive a pointer to the copy held by this callback, so they must not keep
            // it.
            didNotBuy(&product);
        }
    };
    context_.runtime.dialogs().showAlert(std::move(alert), *this, std::move(onAnswer));
}

void WFShop::buyInStore(const WFProduct& product, bool blockInterface) {
    if (!product.productId) return notAvailable(product);
    context_.notifications.notify(kNotificationWillBuyIAP, &product);
    context_.analytics.sendEventHit(kStoreCategory, "Request", product.productId);

    const bool isForSale = context_.store.bypassOnlineProducts || transactions_.findOnlineProduct(*product.productId);
    // A list that lacks the product settles the matter at once. Having no list yet settles
    // nothing, so the purchase waits for one below.
    if (!isForSale && transactions_.getOnlineProductsList()) return notAvailable(product);

    // Each wait begins before its request, since a store that cannot sell ends it at once.
    if (!blockInterface) showIndicator(true);
    if (isForSale) {
        requestTransaction(product);
    } else {
        waitForProductList(product);
    }
}

void WFShop::waitForProductList(const WFProduct& product) {
    // Kept as a copy for the time of the wait. A second purchase that has to wait replaces the
    // first, and its timer too.
    waitingProduct_ = product;
    loadingProductsTimer_.cancel();
    // The timeout also empties waitingProduct_, so a list that arrives late does not start a
    // purchase that the player was told is not available.
    loadingProductsTimer_ = context_.runtime.timers().start(
        *this, kStoreTimeout, [this] { notAvailable(std::exchange(waitingProduct_, std::nullopt)); });
    loadProductList();
}

void WFShop::requestTransaction(const WFProduct& product) {
    purchaseTransactionTimer_.cancel();
    // Running out of time only reports that nothing was bought; the request is not withdrawn. If
    // the transaction completes later, onTransactionComplete() still credits it.
    purchaseTransactionTimer_ =
        context_.runtime.timers().start(*this, kStoreTimeout, [this, product] { didNotBuy(&product); });
    transactions_.purchaseProductById(*product.productId);
}

void WFShop::loadProductList() {
    transactions_.loadOnlineProducts(context_.products.getIAPProductsList());
}

void WFShop::onProductListLoaded() {
    loadingProductsTimer_.cancel();
    // The product is taken out before the call, because buyInStore() may set waitingProduct_
    // again. The purchase starts over, and now ends as not available if the list lacks the
    // product.
    if (const auto product = std::exchange(waitingProduct_, std::nullopt)) buyInStore(*product, false);
}

void WFShop::onTransactionComplete(const std::string& productId) {
    purchaseTransactionTimer_.cancel();
    const WFProduct* product = context_.products.getProductForId(productId);
    // With no record there is nothing to grant, so the transaction is only logged, and listeners
    // get a null product.
    if (!product) {
        context_.runtime.log().print("WFShop :: WARNING :: Purchased an unknown product: " + productId);
        return didNotBuy(nullptr);
    }

    // Only a product that is not consumable, has limitRestore and was bought before is passed
    // over. With a count of 0 it is credited and the count becomes 1; the next transaction for it
    // is merely logged.
    if (product->consumable || !product->limitRestore || context_.products.getPurchaseCount(*product) == 0) {
        // True because the store has been paid, so the price in credits is not charged as well.
        context_.products.buyProduct(*product, true);
        // What has been credited must be consumed, whatever a listener does.
        context_.runtime.protect([&] { context_.notifications.notify(kNotificationDidBuy, product); });
    } else {
        context_.runtime.log().print("WFShop :: WARNING :: Purchasing non consumable item more than once");
    }

    // A consumable always takes the crediting branch above, so it is never consumed without having
    // been granted.
    if (product->consumable) {
        transactions_.consumePurchase(productId);
    } else {
        showIndicator(false);
    }
}

void WFShop::onTransactionCancelled(const std::optional<std::string>& productId) {
    purchaseTransactionTimer_.cancel();
    // An id that is missing or unknown is reported as a null product, so listeners must accept
    // null.
    didNotBuy(productId ? context_.products.getProductForId(*productId) : nullptr);
}

void WFShop::restore() {
    // A second call during a restore would start another timer, and the earlier one would end the
    // mode too soon.
    if (restoreMode_) return;
    transactions_.restorePurchases();
    // Without a store no answer can come, so neither the indicator nor the restore mode is turned
    // on.
    if (!transactions_.hasStore()) return;
    // No store says when it has restored everything.
    setRestoreMode(true);
    context_.runtime.timers().start(*this, kRestoreTime, [this] { setRestoreMode(false); });
}

void WFShop::setRestoreMode(bool on) {
    // The flag, the indicator and the way purchases are logged change together, so that all three
    // are undone when the timer ends.
    restoreMode_ = on;
    showIndicator(on);
    transactions_.setLogAsRestore(on);
}

std::optional<std::string> WFShop::getLocalizedIAPPrice(const WFProduct& product) {
    return product.productId ? getLocalizedIAPPrice(*product.productId) : std::nullopt;
}

std::optional<std::string> WFShop::getLocalizedIAPPrice(const std::string& productId) {
    // Without a list this starts loading one but does not wait, so the price may be missing now
    // and there when asked again after kNotificationLoadedOnlineProducts.
    if (!transactions_.getOnlineProductsList()) loadProductList();
    const engine::StoreProduct* listed = transactions_.findOnlineProduct(productId);
    return listed ? listed->localizedPrice : std::nullopt;
}

std::optional<double> WFShop::getLocalizedIAPPriceValue(const WFProduct& product) const {
    const engine::StoreProduct* listed =
        product.productId ? transactions_.findOnlineProduct(*product.productId) : nullptr;
    // Unlike the price as text, this does not start loading a list. It gives nothing for a product
    // that is not listed, nor for any product on Amazon's store.
    if (!listed || context_.store.amazon()) return std::nullopt;
    return context_.store.apple() ? listed->price : listed->priceFromMicros();
}

void WFShop::logIAPPurchase(const std::string& productId, bool isRestore) {
    context_.analytics.sendEventHit(kStoreCategory, isRestore ? "Restore" : "Purchase", productId);
    context_.analytics.sendEventHit(kProductCategory, "IAP", productId);
}

void WFShop::logCreditPurchase(const WFProduct& product) {
    if (product.disableAnalytics) return;
    // The price must be present: buyWithCredits() gets here only after hasEnoughChargedCredits(),
    // which is false without one. Only its first entry is logged, so 100 coins and 5 gems count as
    // 100 coins; an empty price is logged as "Free" with 0.
    const CreditEntry price = product.chargeCredits->empty() ? CreditEntry{"Free", 0} : product.chargeCredits->front();
    context_.analytics.sendEventHit(kProductCategory, price.name, product.name, price.quantity);
}

void WFShop::refuse(const WFProduct& product, std::string_view titleKey, std::string_view messageKey) {
    context_.runtime.dialogs().showAlert(notice(context_.i18n, titleKey, messageKey));
    // Announced at once, while the alert may still be open; notAvailable() instead waits until its
    // alert is dismissed.
    didNotBuy(&product);
}

void WFShop::didNotBuy(const WFProduct* product) {
    showIndicator(false);
    context_.notifications.notify(kNotificationDidNotBuy, product);
}

void WFShop::notAvailable(std::optional<WFProduct> product) {
    showIndicator(false);
    // The callback owns the product, which keeps the pointer given to listeners valid during the
    // notification, but not after it.
    auto onDismissed = [this, product = std::move(product)](std::optional<int>) {
        context_.notifications.notify(kNotificationProductNotAvailable, product ? &*product : nullptr);
    };
    context_.runtime.dialogs().showAlert(notice(context_.i18n, "WFShop Error", "WFShop Not Available"), *this,
                                         std::move(onDismissed));
}

void WFShop::showIndicator(bool shown) {
    context_.runtime.dialogs().setActivityIndicator(shown);
}

}  // namespace wfkit
