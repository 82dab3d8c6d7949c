/*
 * Answers from a product's own credit list what was bought and what it grants, and leaves the rest
 * to the shared table.
 */
#include "wfkit/old/WFProductsDBv1.h"

#include <algorithm>

namespace wfkit {

WFProductsDBv1::WFProductsDBv1(const Context& context)
    : ProductTable(
          context,
          {{"purchaseCredits"}, {"chargeCredits"}, {"productId"}, {"consumable"}, {"disableAnalytics"}, {"name"}}) {}

bool WFProductsDBv1::alreadyBoughtProduct(const WFProduct& product) const {
    return !product.consumable && ProductTable::alreadyBoughtProduct(product);
}

// For grants of 100 gold and 5 gems, "gems" gives 5 and "wood" gives 0; of two entries with one
// name, the first counts.
double WFProductsDBv1::purchasedCreditsOfType(const WFProduct& product, std::string_view credit) const {
    const auto found = std::ranges::find(product.purchaseCredits, credit, &CreditEntry::name);
    return found == product.purchaseCredits.end() ? 0 : found->quantity;
}

}  // namespace wfkit
