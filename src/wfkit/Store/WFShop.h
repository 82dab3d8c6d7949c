/// The one place where products are obtained, for credits or for money in the platform's store. No call has a result:
/// every outcome is one of the notifications of ShopNotifications.h, at once or later.
///
///     context.shop.buy(context.products.getProduct(kProductRemoveAds), {.isIAP = true});
///
/// The shop copies a product that it must remember, so a listener tells products apart by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/motion/Timers.h"
#include "wfkit/Store/ShopNotifications.h"

namespace wfkit {

class WFShopTransaction;
struct Context;

struct BuyOptions {
    /// With money rather than credits.
    bool isIAP = false;
    /// Short of credits: the name of the store product to offer in place of the product itself, and the offer's text.
    std::optional<std::string> offerIAP;
    std::optional<std::string> offerMSG;
    /// The caller keeps the player waiting in its own way, so no activity indicator is shown.
    bool blockInterface = false;
};

/// What is absent is the library's own text.
struct OfferTexts {
    std::optional<std::string> message;
    std::optional<std::string> title;
};

class WFShop : public engine::Trackable {
public:
    /// For the store's list of products, and again for a transaction.
    static constexpr engine::Millis kStoreTimeout = 90s;
    static constexpr engine::Millis kRestoreTime = 10s;

    /// Starts loading the store's list of products.
    WFShop(const Context& context, WFShopTransaction& transactions);

    /// A null product is not available. One that is owned already is refused.
    void buy(const WFProduct* product, const BuyOptions& options = {});
    /// Does not ask whether the product is owned. Of the options, only the offer counts.
    void buyWithCredits(const WFProduct& product, const BuyOptions& options = {});
    /// Both do nothing unless the player holds what would be taken.
    void sellWithCredits(const WFProduct& product);
    void refundWithCredits(const WFProduct& product);
    /// Grants its credits for nothing. That is neither counted nor announced.
    void unlockProduct(const WFProduct& product);

    /// Ask first, then buy in the store or with credits. An alert that is closed without a button announces nothing.
    void displayIAPOffer(const WFProduct& product, const OfferTexts& texts = {});
    void displayCreditsOffer(const WFProduct& product, const OfferTexts& texts = {}, const BuyOptions& options = {});

    /// Asks the store for earlier purchases, which arrive as purchases. Ignored for `kRestoreTime` after the last.
    void restore();

    /// The price as the store words it. Nothing until the store's list is there; asking starts loading it.
    std::optional<std::string> getLocalizedIAPPrice(const WFProduct& product);
    std::optional<std::string> getLocalizedIAPPrice(const std::string& productId);
    std::optional<double> getLocalizedIAPPriceValue(const WFProduct& product) const;

    void logIAPPurchase(const std::string& productId, bool isRestore);

private:
    struct Offer;

    void buyInStore(const WFProduct& product, bool blockInterface);
    void waitForProductList(const WFProduct& product);
    void requestTransaction(const WFProduct& product);
    void loadProductList();
    void onProductListLoaded();
    void onTransactionComplete(const std::string& productId);
    void onTransactionCancelled(const std::optional<std::string>& productId);

    void displayOffer(const Offer& offer, const WFProduct& product, const OfferTexts& texts,
                      std::function<void(const WFProduct&)> accept);
    void logCreditPurchase(const WFProduct& product);
    void refuse(const WFProduct& product, std::string_view titleKey, std::string_view messageKey);
    void didNotBuy(const WFProduct* product);
    void notAvailable(std::optional<WFProduct> product);
    void setRestoreMode(bool on);
    void showIndicator(bool shown);

    const Context& context_;
    WFShopTransaction& transactions_;
    /// The purchase that goes on when the store's list arrives.
    std::optional<WFProduct> waitingProduct_;
    engine::Timer loadingProductsTimer_;
    engine::Timer purchaseTransactionTimer_;
    bool restoreMode_ = false;
};

}  // namespace wfkit
