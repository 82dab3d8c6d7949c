/*
 * Parses and checks the customer tables once, in the constructor, and answers each query from
 * them. The stored tables stay whole; a query builds a copy narrowed to the stock or the player
 * level of that moment, so an unlock shows in the next answer with nothing to refresh. The time
 * between arrivals is not stored but read from the tags at each query.
 */
#include "game/Managers/CustomerManager.h"

#include <algorithm>

#include "game/Configs/OrderItems.h"
#include "game/Configs/Tuning.h"
#include "game/Configs/UpgradableConfig.h"
#include "game/Constants.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Managers/StockManager.h"
#include "wfkit/Context.h"
#include "wfkit/Economy/WFTagsManager.h"

namespace game {
namespace {

using enum OrderItem;
using wfkit::JsonView;

// Several items share a category, so the list on sale can hold products of a neighbouring item.
// That does not mix them up, because parseOrderItem admits only an item's own products.
Category categoryOf(OrderItem item) {
    switch (item) {
        case kOrderItemBreads: return Category::kBreads;
        case kOrderItemMeats: return Category::kMeats;
        case kOrderFries:
        case kOrderItemBeverage: return Category::kBeverages;
        case kOrderItemExtraCheese:
        case kOrderItemExtraSalad:
        case kOrderItemExtraTop: break;
    }
    return Category::kExtras;
}

/// The entry with every product that is not on sale at a weight of 0.
OrderItemEntry limitedTo(const std::vector<ProductType>& onSale, OrderItemEntry entry) {
    // Changes the by-value copy, so the stored weight is still there once the product is unlocked.
    // Weights of 3 and 1 with just the first on sale become 3 and 0.
    for (auto& choice : entry.distribution) {
        if (std::ranges::find(onSale, choice.number) == onSale.end()) choice.freq = 0;
    }
    return entry;
}

// False for an empty distribution as well as for one with nothing but zeros.
bool canBeDrawn(const auto& distribution) {
    return std::ranges::any_of(distribution, [](const auto& choice) { return choice.freq > 0; });
}

OrderItemEntry parseOrderItem(OrderItem kind, JsonView item) {
    OrderItemEntry entry;
    // Without the field the default of 1 stands, and the item is part of each order.
    if (item["probability"].exists()) entry.probability = tuning::number(item, "probability", tuning::kChance);
    for (const JsonView choice : item["distribution"].items()) {
        const std::optional<ProductType> type = productTypeNamed(choice["number"].text(""));
        // A product under another line than its own would make an order that no tray can meet.
        tuning::check(type && orderItemOf(*type) == kind, "the product of an order item");
        // Dereferencing the type relies on the check above not returning when it fails.
        entry.distribution.push_back({.freq = tuning::number(choice, "freq"), .number = *type});
    }
    return entry;
}

OrderConfiguration parseOrder(JsonView items) {
    OrderConfiguration order;
    for (const auto& [item, name] : kOrderItemNames) {
        // An item without a row gets no entry, and the queries pass that absence on.
        if (items[name].exists()) order[item] = parseOrderItem(item, items[name]);
    }
    // There is no burger without these two, whatever the player has unlocked.
    for (const OrderItem item : {kOrderItemBreads, kOrderItemMeats}) {
        // A missing row makes order[item] create an empty entry. Its default probability of 1
        // passes, but canBeDrawn then fails it. The limited copy serves the check alone.
        const OrderItemEntry entry = limitedTo(startingTypesOf(categoryOf(item)), order[item]);
        tuning::check(entry.probability == 1 && canBeDrawn(entry.distribution), engine::nameOf(kOrderItemNames, item));
    }
    // Just the entry is required: unlike bread and meat, a drink may have a probability below 1 or
    // no product on sale yet.
    tuning::check(order.contains(kOrderItemBeverage), "kOrderItemBeverage");
    return order;
}

// Only the two waits are tuned; the other fields keep the defaults of CustomerTiming.
CustomerTiming parseTiming(JsonView patience) {
    return {.lineWaitingTime = tuning::millis(patience, "lineWaitingTime"),
            .orderWaitingTime = tuning::millis(patience, "orderWaitingTime")};
}

/// For a table with an entry for every customer type.
template <class Entry>
std::map<CustomerType, Entry> readPerType(wfkit::WFTagsManager& tags, std::string_view key, Entry (*parse)(JsonView)) {
    return tags.parseTable(key, [parse](const wfkit::TagTable& table) {
        std::map<CustomerType, Entry> entries;
        // Goes by the known types and not by the table's rows, so the getters can use at() for any
        // named type.
        for (const auto& [type, name] : kCustomerTypeNames) entries[type] = parse(table[name]);
        return entries;
    });
}

wfkit::Weighted<CustomerType> parseCustomer(JsonView row) {
    const std::optional<CustomerType> type = row["number"].enumerator(kCustomerTypeNames);
    tuning::check(type.has_value(), "the type of a customer");
    return {.freq = tuning::number(row, "freq"), .number = *type};
}

wfkit::Distribution<CustomerType> regularsAt(int playerLevel, const CustomerDistributions& distributions) {
    wfkit::Distribution<CustomerType> customers;
    for (const auto& row : distributions.regular) {
        // A row counts from its own level on: with minimum levels 1, 3 and 5, a player at level 3
        // gets the first two.
        if (row.minLevel <= playerLevel) customers.push_back({.freq = row.freq, .number = row.number});
    }
    return customers;
}

CustomerDistributions parseDistributions(const wfkit::TagTable& table) {
    constexpr std::string_view kRegular = "kRegularCustomersDistribuition";
    constexpr std::string_view kSpecial = "kSpecialCustomersDistribuition";

    CustomerDistributions distributions;
    for (const JsonView row : table[kRegular].items()) {
        // Regular is an aggregate whose base comes first, hence the parsed customer before the
        // level.
        distributions.regular.push_back({parseCustomer(row), tuning::integer(row, "minLevel")});
    }
    for (const JsonView row : table[kSpecial].items()) distributions.special.push_back(parseCustomer(row));
    // Rows only join as the level rises, so a draw that works at level 1 works at all later ones.
    tuning::check(canBeDrawn(regularsAt(1, distributions)), kRegular);
    tuning::check(canBeDrawn(distributions.special), kSpecial);
    return distributions;
}

}  // namespace

// The tables are parsed through tags_, which must therefore stay declared before them in the
// class.
CustomerManager::CustomerManager(const wfkit::Context& context, const ExperienceManager& experience,
                                 const StockManager& stock)
    : tags_(context.tags),
      experience_(experience),
      stock_(stock),
      orders_(readPerType(tags_, "kCustomerOrderConfigurationsForType", parseOrder)),
      timings_(readPerType(tags_, "kCustomerData", parseTiming)),
      distributions_(tags_.parseTable("kDistrubuitions", parseDistributions)) {}

OrderConfiguration CustomerManager::getCustomerOrderConfigurationsForType(CustomerType type) const {
    OrderConfiguration order;
    for (const auto& [item, entry] : orders_.at(type)) {
        // An item whose products are all locked stays in the order with its probability unchanged
        // and only weights of 0.
        order[item] = limitedTo(stock_.getAvailableTypes(categoryOf(item)), entry);
    }
    return order;
}

// Regular customers depend on the current level, while special ones are handed over whole, as
// their rows have no minimum level.
CustomerArrivalData CustomerManager::getGeneralCustomerData(const SessionBoosts& boosts) const {
    CustomerArrivalData data{.customers = regularsAt(experience_.getCurrentLevel(), distributions_),
                             .specialCustomers = distributions_.special,
                             .newCustomerTime = tags_.getNumber("kNewCustomerTime")};
    if (boosts.SocialMediaBoost) {
        data.minCustomers = kSocialMediaBoostMinCustomers;
        data.newCustomerTime *= kSocialMediaBoostSpeedFactor;
    }
    return data;
}

}  // namespace game
