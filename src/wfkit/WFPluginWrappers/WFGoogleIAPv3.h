/// Sells through the Google billing plugin, one purchase at a time.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/device/Stores.h"

namespace engine {
class Runtime;
}

namespace wfkit {

class WFGoogleIAPv3 final : public engine::StoreBackend, public engine::Trackable {
public:
    /// As long as the shop waits for the answer to a purchase: a plugin that has not answered by then never will.
    static constexpr engine::Millis kPurchasePatience = 90s;

    /// Without the plugin `init` throws, and nothing else may be called.
    WFGoogleIAPv3(engine::Runtime& runtime, engine::GoogleBilling* plugin) : runtime_(runtime), plugin_(plugin) {}

    bool canMakePurchases() const override { return true; }
    void init(std::string_view storeName, engine::TransactionListener listener) override;
    void loadProducts(const engine::StoreProductIds& ids, engine::StoreProductsListener listener) override;
    /// Dropped without an answer until the plugin has reported something since the last one, or has been silent for
    /// `kPurchasePatience`.
    void purchase(const std::string& id) override;
    void restore() override { plugin_->restore(); }
    void finishTransaction(const engine::StoreTransaction& transaction) override;
    bool consumePurchase(const std::string& id) override;

private:
    engine::Runtime& runtime_;
    engine::GoogleBilling* plugin_;
    /// When the purchase in flight was asked for.
    std::optional<engine::Millis> busySince_;
};

}  // namespace wfkit
