/*
 * Passes the store calls on to the plugin and uses `busySince_` to hold back a second purchase
 * while one is unanswered.
 */
#include "wfkit/WFPluginWrappers/WFGoogleIAPv3.h"

#include "engine/Runtime.h"

namespace wfkit {

void WFGoogleIAPv3::init(std::string_view, engine::TransactionListener listener) {
    engine::require(plugin_ != nullptr, "the billing plugin was not found");
    plugin_->init(engine::guarded(*this, [this, listener = std::move(listener)](const auto& transaction) {
        // Cleared before the listener runs, so that the listener can start the next purchase at
        // once. A transaction for any product clears it.
        busySince_.reset();
        listener(transaction);
    }));
}

void WFGoogleIAPv3::loadProducts(const engine::StoreProductIds& ids, engine::StoreProductsListener listener) {
    plugin_->loadProducts(ids, std::move(listener));
}

void WFGoogleIAPv3::purchase(const std::string& id) {
    const engine::Millis now = runtime_.now();
    // After a purchase at 10 s without an answer, one at 99 s is dropped and one at 100 s goes
    // through.
    if (busySince_ && now < *busySince_ + kPurchasePatience) return;
    busySince_ = now;
    plugin_->purchase(id);
}

void WFGoogleIAPv3::finishTransaction(const engine::StoreTransaction& transaction) {
    plugin_->finishTransaction(transaction);
}

bool WFGoogleIAPv3::consumePurchase(const std::string& id) {
    plugin_->consumePurchase({id});
    return true;
}

}  // namespace wfkit
