/*
 * Looks credits up by name in a product's lists; the first entry of a name counts.
 */
#include "wfkit/Store/WFProduct.h"

#include <algorithm>

namespace wfkit {
namespace {

std::optional<double> quantityIn(const CreditList& list, std::string_view credit) {
    const auto entry = std::ranges::find(list, credit, &CreditEntry::name);
    return entry == list.end() ? std::nullopt : std::optional(entry->quantity);
}

}  // namespace

std::optional<double> WFProduct::quantityChargeCredit(std::string_view credit) const {
    return chargeCredits ? quantityIn(*chargeCredits, credit) : std::nullopt;
}

double WFProduct::purchasedCreditsOfType(std::string_view credit) const {
    // An entry of 0 among the purchase credits still hides an extra of the same name: 0 and 5 give
    // 0.
    return quantityIn(purchaseCredits, credit).value_or(quantityIn(extraCredits, credit).value_or(0));
}

}  // namespace wfkit
