/// Something the player can obtain: what it costs in credits, which credits it grants, and whether the platform's store
/// sells it. Whatever depends on the player's balances or past purchases is asked of `WFProducts`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wfkit {

struct CreditEntry {
    std::string name;
    double quantity = 0;

    bool operator==(const CreditEntry&) const = default;
};
using CreditList = std::vector<CreditEntry>;

struct WFProduct {
    /// Its key in the catalogue and among the saved counts.
    std::string name;
    /// The platform store's id, for a product that is sold there.
    std::optional<std::string> productId;
    bool consumable = false;
    /// Granted by every purchase. Holding them is owning the product.
    CreditList purchaseCredits;
    /// A bonus that plays no part in ownership, and that only a refund takes back.
    CreditList extraCredits;
    /// The price. Absent, credits cannot buy the product; empty, it is free.
    std::optional<CreditList> chargeCredits;
    /// A store transaction credits it only while it has never been bought here.
    bool limitRestore = false;
    bool disableAnalytics = false;
    /// Shown after a pack's quantity: "coins".
    std::string unitName;

    bool productIsIAP() const { return productId.has_value(); }
    bool productIsCreditPurchaseable() const { return chargeCredits.has_value(); }
    /// The price in one credit; nothing when that credit is not asked.
    std::optional<double> quantityChargeCredit(std::string_view credit) const;
    double chargedCreditsOfType(std::string_view credit) const { return quantityChargeCredit(credit).value_or(0); }
    /// How much of a credit it grants: as a purchase credit, or else as an extra.
    double purchasedCreditsOfType(std::string_view credit) const;
};

/// A game's catalogue.
using WFProductsConfig = std::vector<WFProduct>;

}  // namespace wfkit
