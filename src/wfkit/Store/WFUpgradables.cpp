/*
 * Derives levels from the shop's purchase counts and turns an upgrade into a purchase of a priced
 * copy of one product. The count is kept under that product, so the copy must keep its name. When
 * the shop reports a purchase of that name, the upgrade is announced.
 */
#include "wfkit/Store/WFUpgradables.h"

#include <algorithm>

#include "wfkit/Context.h"
#include "wfkit/Store/ShopNotifications.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShop.h"

namespace wfkit {

UpgradableBase::UpgradableBase(const Context& context, std::string name, int maxLevel, bool disableAnalytics)
    : context_(context),
      product_{.name = std::move(name), .consumable = true, .disableAnalytics = disableAnalytics},
      maxLevel_(maxLevel),
      purchases_(context.notifications.registerListener(kNotificationDidBuy, [this](const WFProduct* bought) {
          if (bought && bought->name == product_.name) context_.notifications.notify(didUpgradeNotification, *this);
      })) {}

// Three purchases give level 4, or 3 if that is the top. A top of 0 still gives level 1, which
// then counts as maxed.
int UpgradableBase::getLevel() const {
    // A saved count can outgrow the levels, when it is damaged or a later build has fewer.
    return std::min(context_.products.getPurchaseCount(product_) + 1, std::max(maxLevel_, 1));
}

void UpgradableBase::resetLevel() {
    context_.products.resetPurchaseCount(product_);
}

std::optional<CreditList> UpgradableBase::getPriceForLevel(int level, std::string_view currency) const {
    return level > maxLevel_ ? std::nullopt : priceOf(level, currency);
}

std::optional<CreditList> UpgradableBase::getNextLevelPrice(std::string_view currency) const {
    // At the top this asks for one level too many, which getPriceForLevel() answers with nothing.
    return getPriceForLevel(getLevel() + 1, currency);
}

bool UpgradableBase::canUpgradeWithCurrency(std::string_view currency) const {
    return context_.products.canBuyProductWithCredits(nextLevelProduct(currency));
}

bool UpgradableBase::upgrade(std::string_view currency, std::optional<std::string> offerIAP,
                             std::optional<std::string> offerMSG) {
    if (isMaxed()) return false;
    const WFProduct product = nextLevelProduct(currency);
    // The product is a local that ends with this call; the shop copies what it must remember.
    context_.shop.buy(&product, {.offerIAP = std::move(offerIAP), .offerMSG = std::move(offerMSG)});
    return true;
}

WFProduct UpgradableBase::nextLevelProduct(std::string_view currency) const {
    WFProduct product = product_;
    product.chargeCredits = getNextLevelPrice(currency);
    return product;
}

}  // namespace wfkit
