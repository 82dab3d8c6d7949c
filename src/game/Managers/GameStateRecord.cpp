/*
 * Turns the game's record into JSON and back. Decoding checks each value by itself, so a damaged
 * one falls back to its default or is left out while its neighbours survive. `GameManager::load`
 * encodes the decoded record again and compares it with what was saved, so the two directions must
 * mirror each other: a field written but not read back, or the reverse, would make a sound save
 * look damaged.
 */
#include "game/Managers/GameStateRecord.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "wfkit/Core/JsonView.h"

namespace game {
namespace {

using engine::Json;
using wfkit::JsonView;

// These names are the saved field names for both directions. Changing one would lose the amounts
// stored under the old name.
constexpr engine::EnumName<Category> kStockGroups[] = {{Category::kBreads, "breadTrays"},
                                                       {Category::kMeats, "meatTrays"},
                                                       {Category::kExtras, "extraItemTrays"},
                                                       {Category::kBeverages, "beverageTrays"}};

// Beyond these a saved number can only be damage.
constexpr int kLargestPosition = 1'000'000;
constexpr int kLargestStock = 1000;
// Bounds the owed experience as well as the coins.
constexpr int kLargestTakings = 10'000'000;

// Both ends are included. A value outside is discarded, not clamped: a satisfaction rate of 140 is
// read as 0, not 100.
std::optional<int> integerWithin(JsonView saved, int low, int high) {
    const std::optional<int> value = saved.integer();
    return value && *value >= low && *value <= high ? value : std::nullopt;
}

/// Days, piles and levels are saved as the keys of an object, so that one bad entry does not shift the others.
std::map<int, JsonView> numberedFields(JsonView saved) {
    std::map<int, JsonView> fields;
    for (const auto& [key, value] : saved.fields()) {
        int number = 0;
        const char* end = key.data() + key.size();
        // The whole key has to be digits, so "12a" is refused because parsing stops before its
        // end. A number too large for an `int` leaves `number` at 0, which the range check below
        // refuses. If "7" and "07" both occur, `emplace` keeps the one met first.
        const bool isNumber = std::from_chars(key.data(), end, number).ptr == end;
        if (isNumber && number >= 1 && number <= kLargestPosition) fields.emplace(number, value);
    }
    return fields;
}

Json encode(const DayStatistics& day) {
    return {{"income", day.income}, {"profit", day.profit}, {"satisfactionRate", day.satisfactionRate}};
}

DayStatistics decodeStatistics(JsonView saved) {
    return {.income = integerWithin(saved["income"], 0, kLargestTakings).value_or(0),
            .profit = integerWithin(saved["profit"], -kLargestTakings, kLargestTakings).value_or(0),
            .satisfactionRate = integerWithin(saved["satisfactionRate"], 0, 100).value_or(0)};
}

Json encode(const StockRecord& stock) {
    Json saved = Json::object();
    // A group appears in the JSON only once it has an entry; a tray without an amount is left out,
    // since a missing amount means full and 0 means empty.
    for (const auto& [type, amount] : stock.trays) {
        saved[engine::nameOf(kStockGroups, categoryOf(type))][nameOf(type)] = amount;
    }
    for (const auto& [pile, amount] : stock.trayStacks) saved["trayStacks"][std::to_string(pile)] = amount;
    return saved;
}

StockRecord decodeStock(JsonView saved) {
    StockRecord stock;
    for (const auto& [category, group] : kStockGroups) {
        // Goes through the known types instead of the saved names, so an unknown product is
        // ignored. An amount above the limit leaves no entry, and that tray starts full.
        for (const ProductType type : typesOf(category)) {
            if (const auto left = integerWithin(saved[group][nameOf(type)], 0, kLargestStock)) {
                stock.trays[type] = *left;
            }
        }
    }
    for (const auto& [pile, amount] : numberedFields(saved["trayStacks"])) {
        if (const auto left = integerWithin(amount, 0, kLargestStock)) stock.trayStacks[pile] = *left;
    }
    return stock;
}

Json encode(const DayPayment& owed) {
    Json saved = {
        {"day", owed.day}, {"experience", owed.experience}, {"profit", owed.profit}, {"levels", Json::object()}};
    for (const int level : owed.levels) saved["levels"][std::to_string(level)] = true;
    return saved;
}

DayPayment decodePayment(JsonView saved) {
    DayPayment owed{.day = integerWithin(saved["day"], 0, kLargestPosition).value_or(0),
                    .experience = integerWithin(saved["experience"], 0, kLargestTakings).value_or(0),
                    .profit = integerWithin(saved["profit"], 0, kLargestTakings).value_or(0)};
    // A level counts as owed only if its value is true; the key alone is not enough.
    for (const auto& [level, owing] : numberedFields(saved["levels"])) {
        if (owing.boolean(false)) owed.levels.insert(level);
    }
    return owed;
}

}  // namespace

Json encodeGameState(const GameStateRecord& record) {
    Json saved = {{"day", record.day},
                  {"statistics", Json::object()},
                  {"productsAmount", encode(record.productsAmount)},
                  {"levelRewards", Json::object()}};
    for (const auto& [day, statistics] : record.statistics) {
        saved["statistics"][std::to_string(day)] = encode(statistics);
    }
    for (const StyleSlot slot : kStyleSlots) saved["style"][nameOf(slot)] = record.style[slot].productName();
    for (const int level : record.levelRewards) saved["levelRewards"][std::to_string(level)] = true;
    // Leaving out a settled payment loses nothing but its day number, which has no use once
    // nothing is owed.
    if (!record.owed.isSettled()) saved["owed"] = encode(record.owed);
    return saved;
}

GameStateRecord decodeGameState(JsonView saved) {
    GameStateRecord record{.day = integerWithin(saved["day"], 1, kLargestPosition).value_or(1),
                           .productsAmount = decodeStock(saved["productsAmount"])};
    // A saved day of 3 with statistics up to day 6 gives 7 as the next day. A day whose figures
    // are damaged still counts as played, with zeros in their place.
    for (const auto& [day, statistics] : numberedFields(saved["statistics"])) {
        record.statistics[day] = decodeStatistics(statistics);
        // Playing a recorded day again would overwrite it, and the results would show another day's takings.
        record.day = std::max(record.day, day + 1);
    }
    for (const StyleSlot slot : kStyleSlots) {
        // A name that matches no style of this slot leaves the slot's default in place.
        if (const auto style = styleNamed(slot, saved["style"][nameOf(slot)].text(""))) record.style.set(*style);
    }
    for (const auto& [level, paid] : numberedFields(saved["levelRewards"])) {
        if (paid.boolean(false)) record.levelRewards.insert(level);
    }
    if (saved["owed"].exists()) record.owed = decodePayment(saved["owed"]);
    return record;
}

}  // namespace game
