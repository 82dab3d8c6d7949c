/// Sells through the Amazon store's plugin. That knows only success and refusal: a restored item arrives as purchased,
/// and whatever goes wrong as cancelled.
#pragma once

#include "engine/device/Stores.h"

namespace wfkit {

class WFAmazonIAP final : public engine::StoreBackend {
public:
    explicit WFAmazonIAP(engine::AmazonIAP& plugin) : plugin_(plugin) {}

    bool canMakePurchases() const override { return true; }
    void init(std::string_view storeName, engine::TransactionListener listener) override;
    void loadProducts(const engine::StoreProductIds& ids, engine::StoreProductsListener listener) override;
    void purchase(const std::string& id) override { plugin_.purchase(id); }
    void restore() override { plugin_.restore(); }

private:
    engine::AmazonIAP& plugin_;
};

}  // namespace wfkit
