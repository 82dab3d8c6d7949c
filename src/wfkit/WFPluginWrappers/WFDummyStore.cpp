/*
 * Plays a store with timers and alerts. Loads, purchases and restores each wait in `afterAWhile`;
 * a load then answers its own listener, while purchases and restores go through `report` to the
 * listener that `init` stored, so `init` must come first. `listed_` links the calls: loads fill it
 * and `restore` reads it.
 */
#include "wfkit/WFPluginWrappers/WFDummyStore.h"

#include <fmt/chrono.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Timers.h"
#include "engine/ui/Dialogs.h"

namespace wfkit {
namespace {

using State = engine::StoreTransaction::State;
using SystemEventType = engine::SystemEvent::Type;

constexpr int kShortestDelayMs = 250;
constexpr int kLongestDelayMs = 750;
constexpr int kBuyButton = 1;

engine::StoreProduct listingOf(const std::string& id) {
    // The price stands here three times and must be changed in step: 12.34 times 1,000,000 is
    // 12,340,000 micros.
    return {.productIdentifier = id,
            .title = fmt::format("Product '{}'", id),
            .description = "N/A",
            .price = 12.34,
            .localizedPrice = "R$ 12,34",
            .priceAmountMicros = 12'340'000};
}

}  // namespace

void WFDummyStore::init(std::string_view, engine::TransactionListener listener) {
    runtime_.log().print("WARNING: using WFDummyStore");
    listed_.clear();
    listener_ = std::move(listener);
}

void WFDummyStore::loadProducts(const engine::StoreProductIds& ids, engine::StoreProductsListener listener) {
    afterAWhile([this, ids, listener = std::move(listener)] {
        // The ids are added when the delay ends, so a `restore` that fires earlier misses them.
        // Loading "a" and later "b" answers the second load with both, sorted and without
        // duplicates.
        listed_.insert(ids.begin(), ids.end());
        std::vector<engine::StoreProduct> products;
        for (const std::string& id : listed_) products.push_back(listingOf(id));
        listener(products);
    });
}

void WFDummyStore::purchase(const std::string& id) {
    afterAWhile([this, id] { confirmPurchase(id); });
}

void WFDummyStore::restore() {
    afterAWhile([this] {
        // Walks a copy, because the listener may call `init`, which clears `listed_` in the middle
        // of the loop.
        for (const std::string& id : std::set(listed_)) {
            if (!isConsumable_(id)) report(State::kRestored, id);
        }
    });
}

void WFDummyStore::afterAWhile(std::function<void()> answer) {
    // Each call draws its own delay, so answers can overtake each other: a request that drew 700
    // ms is answered after one made 100 ms later that drew 300 ms.
    const engine::Millis delay(runtime_.random().integer(kShortestDelayMs, kLongestDelayMs));
    runtime_.timers().start(*this, delay, std::move(answer));
}

void WFDummyStore::confirmPurchase(const std::string& id) {
    runtime_.broadcast(engine::kSystem, {.type = SystemEventType::kApplicationSuspend});
    engine::Alert alert{"WFDummyStore", fmt::format("Confirm purchase for '{}'", id), {"Buy", "Cancel"}};
    runtime_.dialogs().showAlert(std::move(alert), *this, [this, id](std::optional<int> button) {
        // Resumes before reporting, so that the listener already runs in an active application.
        // Closing the alert without a button counts as a cancel.
        runtime_.broadcast(engine::kSystem, {.type = SystemEventType::kApplicationResume});
        report(button == kBuyButton ? State::kPurchased : State::kCancelled, id);
    });
}

void WFDummyStore::report(State state, const std::string& id) const {
    const std::tm now = fmt::localtime(static_cast<std::time_t>(runtime_.wallClock()));
    listener_({.state = state, .productIdentifier = id, .details = {{"date", fmt::format("{:%F %T}", now)}}});
}

}  // namespace wfkit
