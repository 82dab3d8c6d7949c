/// The first version of the products database, "WFProductsDB-v1". It knows no extra credits and counts no purchases: a
/// product is bought for as long as the credits that it grants are held, and a consumable never is.
#pragma once

#include "wfkit/Store/ProductTable.h"

namespace wfkit {

class WFProductsDBv1 final : public ProductTable {
public:
    explicit WFProductsDBv1(const Context& context);

    /// Of the rows, not of the products in memory.
    std::vector<std::string> getIAPProductsList() { return storeIdsOfRows(); }
    /// Charges, unless the store was paid, and grants. Whether the player can afford it is for the caller to ask first.
    void buyProduct(const WFProduct& product, bool fromIAP = false) { moveCredits(product, fromIAP); }

    bool alreadyBoughtProduct(const WFProduct& product) const override;
    int getPurchaseCount(const WFProduct& product) const { return alreadyBoughtProduct(product) ? 1 : 0; }
    double purchasedCreditsOfType(const WFProduct& product, std::string_view credit) const;

private:
    CreditList grantsOf(const WFProduct& product) const override { return product.purchaseCredits; }
};

}  // namespace wfkit
