/*
 * Hands the store calls on to the Amazon plugin, and turns each purchase it reports into a store
 * transaction for the listener.
 */
#include "wfkit/WFNatives/WFAmazonIAP.h"

namespace wfkit {
namespace {

engine::StoreTransaction transactionOf(const engine::AmazonPurchase& purchase) {
    using State = engine::StoreTransaction::State;
    // The comparison is exact: "successful" in small letters would count as cancelled.
    const bool isOwned = purchase.status == "SUCCESSFUL" || purchase.status == "ALREADY_ENTITLED";
    return {
        .state = isOwned ? State::kPurchased : State::kCancelled,
        .productIdentifier = purchase.prodId,
        .details = {
            {"requestId", purchase.requestId}, {"userId", purchase.userId}, {"purchaseToken", purchase.purchaseToken}}};
}

}  // namespace

void WFAmazonIAP::init(std::string_view, engine::TransactionListener listener) {
    // The callback owns the listener, so it stays usable after `init` returns. The store's name is
    // not needed.
    plugin_.init([listener = std::move(listener)](const auto& purchase) { listener(transactionOf(purchase)); });
}

void WFAmazonIAP::loadProducts(const engine::StoreProductIds& ids, engine::StoreProductsListener listener) {
    plugin_.loadItems(ids, std::move(listener));
}

}  // namespace wfkit
