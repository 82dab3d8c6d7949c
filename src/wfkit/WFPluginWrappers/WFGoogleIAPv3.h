/// Sells through the Google billing plugin, one purchase at a time.
#pragma once

#include "engine/core/Handle.h"
#include "engine/device/Stores.h"

namespace wfkit {

class WFGoogleIAPv3 final : public engine::StoreBackend, public engine::Trackable {
public:
    /// Without the plugin `init` throws, and nothing else may be called.
    explicit WFGoogleIAPv3(engine::GoogleBilling* plugin) : plugin_(plugin) {}

    bool canMakePurchases() const override { return true; }
    void init(std::string_view storeName, engine::TransactionListener listener) override;
    void loadProducts(const engine::StoreProductIds& ids, engine::StoreProductsListener listener) override;
    /// Dropped without an answer until the plugin has reported something since the last one.
    void purchase(const std::string& id) override;
    void restore() override { plugin_->restore(); }
    void finishTransaction(const engine::StoreTransaction& transaction) override;
    bool consumePurchase(const std::string& id) override;

private:
    engine::GoogleBilling* plugin_;
    bool busy_ = false;
};

}  // namespace wfkit
