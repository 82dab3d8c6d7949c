/*
 * Moves credits between the player's balances and products, and counts purchases and sales by
 * product name. Catalogue and counts are separate maps, so the saved count of a product that has
 * left the catalogue is kept and written back. Buying, selling and refunding group their writes
 * through the storage and end by saving the whole count table. Ownership is not stored here: it is
 * worked out from the balances, or from the purchase count for a product that has no purchase
 * credits.
 */
#include "wfkit/Store/WFProducts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "wfkit/Core/JsonView.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/SaveOnLeaving.h"
#include "wfkit/Storage/WFTableToDisk.h"
#include "wfkit/Store/CreditLists.h"

namespace wfkit {
namespace {

/// Far beyond any player, and far from overflowing.
constexpr int kLargestCount = 1'000'000'000;

/// An absent count is 0; nothing for one that cannot be read.
std::optional<int> countOf(JsonView saved) {
    const std::optional<int> count = saved.exists() ? saved.integer() : 0;
    // So -1, 1'000'000'001 and text are all unreadable, while a missing count passes as 0.
    return count && *count >= 0 && *count <= kLargestCount ? count : std::nullopt;
}

}  // namespace

WFProducts::WFProducts(WFTableToDisk& storage, WFCredits& credits, engine::EventDispatcher& events,
                       WFProductsConfig catalogue)
    : storage_(storage), credits_(credits), leaving_(saveOnLeaving(events, [this] { save(); })) {
    for (WFProduct& product : catalogue) addNewProduct(std::move(product));
    load();
}

WFProduct* WFProducts::getProduct(std::string_view name) {
    const auto found = catalogue_.find(name);
    return found == catalogue_.end() ? nullptr : &found->second;
}

WFProduct* WFProducts::getProductForId(std::string_view productId) {
    for (auto& [name, product] : catalogue_) {
        // A product without a store id matches nothing, since an empty optional differs from every
        // string. If two products share an id, the first by name is found.
        if (product.productId == productId) return &product;
    }
    return nullptr;
}

std::vector<std::string> WFProducts::getIAPProductsList() const {
    std::vector<std::string> ids;
    for (const auto& [name, product] : catalogue_) {
        if (product.productId) ids.push_back(*product.productId);
    }
    return ids;
}

bool WFProducts::hasNonConsumableIAP() const {
    return std::ranges::any_of(
        catalogue_, [](const auto& entry) { return entry.second.productIsIAP() && !entry.second.consumable; });
}

WFProduct& WFProducts::addNewProduct(WFProduct product) {
    WFProduct& record = catalogue_[product.name];
    // Assigning into the existing map entry keeps its address, so pointers handed out earlier stay
    // valid and see the new record.
    record = std::move(product);
    return record;
}

void WFProducts::buyProduct(const WFProduct& product, bool fromIAP) {
    // The price, what it buys and the count are saved as one: apart, an end in between takes one without the others.
    const auto together = storage_.together();
    // The charge needs no save of its own: the grant that follows saves the credits, price
    // included.
    if (!fromIAP && product.chargeCredits) take(credits_, *product.chargeCredits);
    purchaseCreditsForProduct(product);
    ++counts_[product.name].purchaseCount;
    save();
}

void WFProducts::sellProduct(const WFProduct& product) {
    const auto together = storage_.together();
    if (product.chargeCredits) give(credits_, *product.chargeCredits);
    take(credits_, product.purchaseCredits);
    credits_.saveCredits();
    ++counts_[product.name].sellingCount;
    save();
}

void WFProducts::refundProduct(const WFProduct& product) {
    const auto together = storage_.together();
    // The extras are taken first and not saved here; sellProduct() saves all the credits together,
    // inside the same group of writes.
    take(credits_, product.extraCredits);
    sellProduct(product);
}

void WFProducts::purchaseCreditsForProduct(const WFProduct& product) {
    give(credits_, product.purchaseCredits);
    give(credits_, product.extraCredits);
    credits_.saveCredits();
}

void WFProducts::chargeCreditsForProduct(const WFProduct& product) {
    if (product.chargeCredits) take(credits_, *product.chargeCredits);
    credits_.saveCredits();
}

bool WFProducts::alreadyBoughtProduct(const WFProduct& product) const {
    // With no credits to look at, only the count can tell, so resetPurchaseCount() makes such a
    // product buyable again.
    if (product.purchaseCredits.empty()) return getPurchaseCount(product) > 0;
    return holdsSomeOfEach(credits_, product.purchaseCredits);
}

bool WFProducts::canBuyProductWithCredits(const WFProduct& product) const {
    // Ownership bars only products that are not consumable; a consumable may be bought while its
    // credits are still held.
    return (product.consumable || !alreadyBoughtProduct(product)) && hasEnoughChargedCredits(product);
}

bool WFProducts::hasEnoughChargedCredits(const WFProduct& product) const {
    return product.chargeCredits && holdsAll(credits_, *product.chargeCredits);
}

bool WFProducts::hasPurchasedCredits(const WFProduct& product) const {
    return holdsAll(credits_, product.purchaseCredits);
}

bool WFProducts::hasExtraCredits(const WFProduct& product) const {
    return holdsAll(credits_, product.extraCredits);
}

int WFProducts::getPurchaseCount(const WFProduct& product) const {
    const auto found = counts_.find(product.name);
    return found == counts_.end() ? 0 : found->second.purchaseCount;
}

void WFProducts::resetPurchaseCount(const WFProduct& product) {
    // Creates an entry when there is none, and leaves the count of sales as it was.
    counts_[product.name].purchaseCount = 0;
    save();
}

void WFProducts::load() {
    const engine::Json saved = storage_.readObject(kFileName);
    bool intact = true;
    for (const auto& [name, record] : JsonView(saved).fields()) {
        const std::optional<int> purchases = countOf(record["purchaseCount"]);
        const std::optional<int> sales = countOf(record["sellingCount"]);
        intact = intact && record.isObject() && purchases && sales;
        // What can be read of a damaged record is kept: 3 purchases with an unreadable count of
        // sales load as 3 and 0.
        counts_[name] = {purchases.value_or(0), sales.value_or(0)};
    }
    // The original is put aside here because the next save() overwrites the file with only what
    // was understood.
    if (!intact) storage_.keepAside(saved, kFileName);
}

void WFProducts::save() {
    engine::Json table = engine::Json::object();
    for (const auto& [name, counts] : counts_) {
        table[name] = {{"purchaseCount", counts.purchaseCount}, {"sellingCount", counts.sellingCount}};
    }
    storage_.write(table, kFileName);
}

}  // namespace wfkit
