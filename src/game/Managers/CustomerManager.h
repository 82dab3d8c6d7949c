/// The tuned customer tables, cut down to what the player has unlocked: who comes, how often, how long they wait and
/// what they order. Every customer type has an entry, always orders a bread and a patty, and has a line for a drink.
#pragma once

#include <map>
#include <vector>

#include "game/Managers/GameConfigurations.h"

namespace wfkit {
struct Context;
class WFTagsManager;
}  // namespace wfkit

namespace game {

class ExperienceManager;
class StockManager;

struct OrderItemEntry {
    /// That the item is ordered at all.
    double probability = 1;
    wfkit::Distribution<ProductType> distribution;
};
using OrderConfiguration = std::map<OrderItem, OrderItemEntry>;

/// Velocities are in content units a millisecond.
struct CustomerTiming {
    engine::Millis enterDelay = 500ms;
    double enterVelocity = 0.2;
    /// At the counter, before the order is shown.
    engine::Millis orderDelayTime = 400ms;
    engine::Millis exitDelay = 500ms;
    double exitVelocity = 0.3;
    engine::Millis lineWaitingTime{};
    engine::Millis orderWaitingTime{};
};

struct CustomerDistributions {
    struct Regular : wfkit::Weighted<CustomerType> {
        /// The player level from which the type comes.
        int minLevel = 1;
    };
    std::vector<Regular> regular;
    wfkit::Distribution<CustomerType> special;
};

class CustomerManager {
public:
    CustomerManager(const wfkit::Context& context, const ExperienceManager& experience, const StockManager& stock);

    /// Products that are not on sale have a weight of 0.
    OrderConfiguration getCustomerOrderConfigurationsForType(CustomerType type) const;
    CustomerTiming getCustomerDataForType(CustomerType type) const { return timings_.at(type); }
    CustomerArrivalData getGeneralCustomerData(const SessionBoosts& boosts) const;

private:
    wfkit::WFTagsManager& tags_;
    const ExperienceManager& experience_;
    const StockManager& stock_;
    std::map<CustomerType, OrderConfiguration> orders_;
    std::map<CustomerType, CustomerTiming> timings_;
    CustomerDistributions distributions_;
};

}  // namespace game
