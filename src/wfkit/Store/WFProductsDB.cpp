/*
 * Sets up the product table's columns, with extra credits and a purchase count among them, and
 * buys from it: credits move first, then the count rises.
 */
#include "wfkit/Store/WFProductsDB.h"

namespace wfkit {

WFProductsDB::WFProductsDB(const Context& context)
    : ProductTable(context, {{"purchaseCredits"},
                             {"extraCredits"},
                             {"chargeCredits"},
                             {"productId"},
                             {"consumable"},
                             {"disableAnalytics"},
                             {"name"},
                             {"purchaseCount", "INTEGER"}}) {
    rows().has_p("extraCredits", &Product::extraCredits).has_p("purchaseCount", &Product::purchaseCount);
}

std::vector<std::string> WFProductsDB::getIAPProductsList() {
    std::vector<std::string> ids = storeIdsInMemory();
    for (std::string& id : storeIdsOfRows()) ids.push_back(std::move(id));
    return ids;
}

void WFProductsDB::buyProduct(Product& product, bool fromIAP) {
    moveCredits(product, fromIAP);
    ++product.purchaseCount;
    // Only a product marked as stored is written; for any other the count changes in the object
    // alone.
    if (product.stored) rows().save(product);
}

CreditList WFProductsDB::grantsOf(const WFProduct& product) const {
    CreditList grants = product.purchaseCredits;
    // The lists are joined, not summed: 10 coins and 5 extra coins stay two entries.
    grants.insert(grants.end(), product.extraCredits.begin(), product.extraCredits.end());
    return grants;
}

}  // namespace wfkit
