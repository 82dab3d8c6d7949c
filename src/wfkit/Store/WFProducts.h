/// The catalogue, and the arithmetic of buying, selling and refunding. Balances and ownership live in `WFCredits`; only
/// how often each product was bought and sold is kept here, as "WFProductsFile.json". Nothing is checked or announced:
/// screens buy through `WFShop`. Every operation also takes records that are not in the catalogue.
#pragma once

#include <functional>
#include <map>

#include "engine/core/Subscription.h"
#include "wfkit/Store/WFProduct.h"

namespace engine {
class EventDispatcher;
}

namespace wfkit {

class WFCredits;
class WFTableToDisk;

class WFProducts {
public:
    static constexpr std::string_view kFileName = "WFProductsFile.json";

    /// Throws `StorageError` when the saved counts cannot be read.
    WFProducts(WFTableToDisk& storage, WFCredits& credits, engine::EventDispatcher& events, WFProductsConfig catalogue);

    /// Null when there is none. A record stays where it is for the whole run, and every caller shares it.
    WFProduct* getProduct(std::string_view name);
    WFProduct* getProductForId(std::string_view productId);
    /// The store ids.
    std::vector<std::string> getIAPProductsList() const;
    bool hasNonConsumableIAP() const;
    /// Replaces a record of the same name.
    WFProduct& addNewProduct(WFProduct product);

    /// Charges (unless the store was paid), grants and counts. A balance may go negative.
    void buyProduct(const WFProduct& product, bool fromIAP = false);
    /// Gives the price back and takes the purchase credits. The purchase count stays.
    void sellProduct(const WFProduct& product);
    /// A sale that takes the extra credits too.
    void refundProduct(const WFProduct& product);
    /// Half a purchase each, and not counted.
    void purchaseCreditsForProduct(const WFProduct& product);
    void chargeCreditsForProduct(const WFProduct& product);

    /// None of its purchase credits is at 0; without any, it has been bought.
    bool alreadyBoughtProduct(const WFProduct& product) const;
    bool canBuyProductWithCredits(const WFProduct& product) const;
    /// False for a product that credits cannot buy.
    bool hasEnoughChargedCredits(const WFProduct& product) const;
    bool hasPurchasedCredits(const WFProduct& product) const;
    bool hasExtraCredits(const WFProduct& product) const;

    int getPurchaseCount(const WFProduct& product) const;
    void resetPurchaseCount(const WFProduct& product);

private:
    struct Counts {
        int purchaseCount = 0;
        int sellingCount = 0;
    };

    void load();
    void save();

    WFTableToDisk& storage_;
    WFCredits& credits_;
    std::map<std::string, WFProduct, std::less<>> catalogue_;
    std::map<std::string, Counts, std::less<>> counts_;
    engine::Subscription leaving_;
};

}  // namespace wfkit
