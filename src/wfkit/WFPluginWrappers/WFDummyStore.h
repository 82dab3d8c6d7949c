/// A make-believe store for debug builds. It takes its time, lists whatever it is asked for, and confirms a purchase
/// with an alert during which the application counts as suspended, as under a real store's sheet.
#pragma once

#include <set>

#include "engine/core/Handle.h"
#include "engine/device/Stores.h"

namespace engine {
class Runtime;
}

namespace wfkit {

class WFDummyStore final : public engine::StoreBackend, public engine::Trackable {
public:
    using IsConsumable = std::function<bool(const std::string& id)>;

    WFDummyStore(engine::Runtime& runtime, IsConsumable isConsumable)
        : runtime_(runtime), isConsumable_(std::move(isConsumable)) {}

    bool canMakePurchases() const override { return true; }
    void init(std::string_view storeName, engine::TransactionListener listener) override;
    /// Lists the ids of the earlier loads too.
    void loadProducts(const engine::StoreProductIds& ids, engine::StoreProductsListener listener) override;
    void purchase(const std::string& id) override;
    /// Restores every listed product that is not consumable, bought or not.
    void restore() override;

private:
    void afterAWhile(std::function<void()> answer);
    void confirmPurchase(const std::string& id);
    void report(engine::StoreTransaction::State state, const std::string& id) const;

    engine::Runtime& runtime_;
    IsConsumable isConsumable_;
    engine::TransactionListener listener_;
    std::set<std::string> listed_;
};

}  // namespace wfkit
