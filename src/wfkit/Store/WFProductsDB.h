/// A catalogue that lives, with its purchase counts, in the library's database rather than in the configuration and a
/// file: an alternative to `WFProducts` for a game that neither sells back nor refunds.
#pragma once

#include "wfkit/Store/ProductTable.h"

namespace wfkit {

class WFProductsDB final : public ProductTable {
public:
    explicit WFProductsDB(const Context& context);

    /// The store ids of the products in memory, then those of the rows.
    std::vector<std::string> getIAPProductsList();
    /// Charges (unless the store was paid), grants and counts. The count of a product in memory lasts for the run.
    void buyProduct(Product& product, bool fromIAP = false);
    int getPurchaseCount(const Product& product) const { return product.purchaseCount; }

private:
    CreditList grantsOf(const WFProduct& product) const override;
};

}  // namespace wfkit
