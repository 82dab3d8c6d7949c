/*
 * Checks and moves balances entry by entry, and converts a list to JSON and back. The checks
 * change nothing, and `take` does not check, so a caller has to ask `holdsAll` first and save the
 * credits afterwards.
 */
#include "wfkit/Store/CreditLists.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "wfkit/Economy/WFCredits.h"

namespace wfkit {

bool holdsAll(const WFCredits& credits, const CreditList& list) {
    // An empty list passes, so a price with no entries is always covered.
    return std::ranges::all_of(list,
                               [&](const auto& entry) { return credits.getCredits(entry.name) >= entry.quantity; });
}

bool holdsSomeOfEach(const WFCredits& credits, const CreditList& list) {
    // Tests for "not 0", so a negative balance counts as held too.
    return std::ranges::all_of(list, [&](const auto& entry) { return credits.getCredits(entry.name) != 0; });
}

void give(WFCredits& credits, const CreditList& list) {
    for (const CreditEntry& entry : list) credits.addCredits(entry.name, entry.quantity, Save::kLater);
}

void take(WFCredits& credits, const CreditList& list) {
    for (const CreditEntry& entry : list) credits.removeCredits(entry.name, entry.quantity, Save::kLater);
}

std::optional<CreditList> creditListOf(JsonView json) {
    // Not every writer tells an empty list from an empty object.
    if (!json.isTable() || !json.fields().empty()) return std::nullopt;
    CreditList list;
    for (const JsonView entry : json.items()) {
        const std::optional<std::string> name = entry["name"].text();
        const std::optional<double> quantity = entry["quantity"].number();
        // One bad entry rejects the whole list, so that a price or a grant is never read in part.
        if (!name || !quantity) return std::nullopt;
        list.push_back({*name, *quantity});
    }
    return list;
}

engine::Json jsonOf(const CreditList& list) {
    // Starts as an array, so that an empty list becomes `[]` and not null.
    engine::Json json = engine::Json::array();
    for (const auto& [name, quantity] : list) json.push_back({{"name", name}, {"quantity", jsonNumber(quantity)}});
    return json;
}

}  // namespace wfkit
