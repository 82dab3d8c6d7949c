/*
 * Turns the tuned table of upgrades into the levels of each kind, joining its numbers to the
 * titles, descriptions and pictures written here. `parseUpgradables` runs a reader for each kind;
 * the readers go through `readLevels` for the shared prices and times and then add what is their
 * own. A level's text advertises the step to the next one, so the top level has none. A field that
 * fails its check throws and ends the whole parse, so no half-read configuration is returned.
 */
#include "game/Configs/UpgradableConfig.h"

#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "game/Configs/Tuning.h"
#include "wfkit/Core/Format.h"
#include "wfkit/Economy/WFTagsManager.h"

namespace game {
namespace {

using enum ProductType;
using enum UpgradableKind;
using wfkit::JsonView;
using Levels = std::vector<UpgradableLevelInfo>;

constexpr int kNoon = 12;
// With a minimum of 1, a tuned amount of 0 is refused, which the default range would let through.
constexpr tuning::Range kAmounts{1, 200};
constexpr tuning::Range kGrillSizes{1, 3};
// For the space and restock kinds: four rows are read, which make three upgrades. The type kinds
// have five levels, one more than the number of unlocks.
constexpr std::size_t kStockLevels = 4;

/// A step that puts one more type on sale.
struct Unlock {
    ProductType type;
    std::string_view title;
    std::string_view description;
};

/// What the three kinds of a category unlock, and how they present themselves.
struct StockUpgrades {
    std::vector<ProductType> startingTypes;
    // Each upgrade opens one, in this order. Together with `startingTypes` they cover the
    // category: two and four for breads, meats and extras, none and four for sides. A product left
    // out of both would not go on sale at any level.
    std::array<Unlock, 4> unlocks;
    /// The type kind's pictures are numbered.
    std::string_view typePicture;
    int firstTypePicture = 1;
    /// As the descriptions call the goods.
    std::string_view goods;
    std::string_view spacePicture, spaceTitle;
    std::string_view restockPicture, restockTitle, restockDescription;
};

// The record's views point to string literals, which outlive the call. Sides are returned after
// the switch, so that every path ends in a return without a `default`, and a compiler can still
// warn of a category that has no case.
StockUpgrades stockUpgradesOf(Category category) {
    constexpr std::string_view kNewBread = "Unlocks a more profitable type of bread";
    constexpr std::string_view kNewMeat = "Unlocks a more profitable type of Burger";
    constexpr std::string_view kNewExtra = "Unlocks a more profitable type of Extra";
    constexpr std::string_view kNewSide = "Unlocks a more profitable type of Side";

    switch (category) {
        case Category::kBreads:
            return {.startingTypes = {kBreadType2, kBreadType1},
                    .unlocks = {{{kBreadType3, "Ciabatta", kNewBread},
                                 {kBreadType4, "Cheese Bread", kNewBread},
                                 {kBreadType5, "Australian", kNewBread},
                                 {kBreadType6, "Grain", kNewBread}}},
                    .typePicture = "icon_newbread",
                    .goods = "breads",
                    .spacePicture = "icon_morebreads",
                    .spaceTitle = "More Breads",
                    .restockPicture = "icon_fasterbread",
                    .restockTitle = "Faster Breads",
                    .restockDescription = "Restock breads \n%s secs faster"};
        case Category::kMeats:
            return {.startingTypes = {kMeatType1, kMeatType2},
                    .unlocks = {{{kMeatType3, "Crispy Chicken", kNewMeat},
                                 {kMeatType4, "Fish", kNewMeat},
                                 {kMeatType5, "Sausages", kNewMeat},
                                 {kMeatType6, "Premium Meat", kNewMeat}}},
                    .typePicture = "icon_newburger",
                    .firstTypePicture = 2,
                    .goods = "burgers",
                    .spacePicture = "icon_moreburgers",
                    .spaceTitle = "More Burgers",
                    .restockPicture = "icon_fasterburger",
                    .restockTitle = "Faster Burger",
                    .restockDescription = "Restock burgers\n%s secs faster"};
        case Category::kExtras:
            return {.startingTypes = {kExtraCheese, kExtraType1},
                    .unlocks = {{{kExtraSalad, "Salad", "Unlocks a new type of Extra"},
                                 {kExtraType2, "Onions", kNewExtra},
                                 {kExtraType3, "Pickels", kNewExtra},
                                 {kExtraType4, "Bacon", kNewExtra}}},
                    .typePicture = "icon_newextra",
                    .goods = "extras",
                    .spacePicture = "icon_moreextras",
                    .spaceTitle = "More Extras",
                    .restockPicture = "icon_fasterextra",
                    .restockTitle = "Faster Extras",
                    .restockDescription = "Restock extras\n%s secs faster"};
        case Category::kBeverages: break;
    }
    // `startingTypes` is left empty, so the first level of sides sells nothing and the soda can is
    // the first upgrade.
    return {.unlocks = {{{kBeverageType1, "Soda Can", "Increase your sales by selling sides"},
                         {kFries, "French Fries", "Unlocks a new type of Side"},
                         {kBeverageType2, "Orange Juice", kNewSide},
                         {kBeverageType3, "Big Soda", kNewSide}}},
            .typePicture = "icon_newside",
            .goods = "sides",
            .spacePicture = "icon_moresides",
            .spaceTitle = "More Sides",
            .restockPicture = "icon_fasterside",
            .restockTitle = "Faster Sides",
            .restockDescription = "Restock sides\n%s secs faster"};
}

/// An absent price is 0.
int priceIn(JsonView row, std::string_view field) {
    // Only absence counts as 0: a price that is there but negative or not a number throws in
    // `tuning::integer`.
    return row[field].exists() ? tuning::integer(row, field) : 0;
}

/// The levels of a kind with what all kinds share. `readRow(row, params)` adds the kind's own numbers.
Levels readLevels(JsonView rows, std::size_t count, std::string_view picture, auto readRow) {
    // The caller fixes the number of levels, not the table, so rows beyond `count` are ignored.
    Levels levels(count);
    for (std::size_t index = 0; index < count; ++index) {
        const JsonView row = rows[index];
        levels[index].upgradableImageName = picture;
        UpgradableParams& params = levels[index].params;
        // A row's price and time are those of leaving its level. The top level cannot be left, so
        // these fields are not read there and keep their defaults. Below it `upgradeTime` is
        // required, while both prices may be absent.
        if (index + 1 < count) {
            params.upgradeSoftCurrencyPrice = priceIn(row, "upgradeSoftCurrencyPrice");
            params.upgradeHardCurrencyHurryPrice = priceIn(row, "upgradeHardCurrencyHurryPrice");
            params.upgradeTime = tuning::millis(row, "upgradeTime");
        }
        readRow(row, params);
    }
    return levels;
}

void readNothing(JsonView, UpgradableParams&) {}

/// Gives every level below the top the title, and the description with the figure that `figureOf(from, to)` finds in
/// its step.
Levels described(Levels levels, std::string_view title, std::string_view description, auto figureOf) {
    // Adding 1 to the index, rather than taking 1 from the size, keeps an empty vector from
    // wrapping around to a huge bound. With four levels this describes 0, 1 and 2, each with the
    // figure of its step up.
    for (std::size_t index = 0; index + 1 < levels.size(); ++index) {
        levels[index].infoTitle = title;
        levels[index].infoDescription =
            wfkit::formatText(description, {figureOf(levels[index].params, levels[index + 1].params)});
    }
    return levels;
}

// For descriptions without a placeholder; the 0 merely fills the argument.
Levels described(Levels levels, std::string_view title, std::string_view description) {
    return described(std::move(levels), title, description, [](auto&, auto&) { return 0; });
}

// Makes five levels, each selling what the one before it did and one type more. For breads, level
// 0 sells types 2 and 1 and announces "Ciabatta"; level 1 adds `kBreadType3` and announces "Cheese
// Bread"; level 4 sells all six.
Levels typeLevels(JsonView rows, const StockUpgrades& stock) {
    Levels levels = readLevels(rows, stock.unlocks.size() + 1, {}, readNothing);
    std::vector<ProductType> onSale = stock.startingTypes;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        UpgradableLevelInfo& level = levels[index];
        // Two digits, counted from the category's first picture: "icon_newbread01" to
        // "icon_newbread05", but "icon_newburger02" to "icon_newburger06".
        level.upgradableImageName = fmt::format("{}{:02}", stock.typePicture, stock.firstTypePicture + index);
        // Taken before the next type is added, so that a level does not already sell what its own
        // text still offers.
        level.unlockedTypes = onSale;
        // The top level has no next unlock; reading one would run past the end of the array.
        if (index == stock.unlocks.size()) break;
        const Unlock& next = stock.unlocks[index];
        level.infoTitle = next.title;
        level.infoDescription = next.description;
        onSale.push_back(next.type);
    }
    return levels;
}

Levels spaceLevels(JsonView rows, std::string_view picture, std::string_view title, std::string_view goods,
                   auto readPrices) {
    Levels levels = readLevels(rows, kStockLevels, picture, [&](JsonView row, UpgradableParams& params) {
        params.totalAmount = tuning::integer(row, "totalAmount", kAmounts);
        readPrices(row, params);
    });
    // Formatted in two stages: `fmt` puts in the goods and leaves the `%d`, giving "buying %d
    // breads per restock", and `described` then fills in the amount of the level being bought.
    return described(std::move(levels), title, fmt::format("Reduce costs by buying %d {} per restock", goods),
                     [](auto&, auto& to) { return to.totalAmount; });
}

Levels traySpaceLevels(JsonView rows, Category category, const StockUpgrades& stock) {
    const auto readPrices = [category](JsonView row, UpgradableParams& params) {
        for (const ProductType type : typesOf(category)) {
            // The row's `restockPrice` is itself a record, keyed by product name. It needs a price
            // for every type of the category, even one not yet on sale at that level, or the parse
            // fails.
            params.restockPrices[type] = tuning::integer(row["restockPrice"], nameOf(type));
        }
    };
    return spaceLevels(rows, stock.spacePicture, stock.spaceTitle, stock.goods, readPrices);
}

Levels pileSpaceLevels(JsonView rows) {
    // One price in each row is enough here, as empty trays are not divided into product types.
    return spaceLevels(rows, "icon_moretrays", "More Trays", "trays", [](JsonView row, UpgradableParams& params) {
        params.restockPrice = tuning::integer(row, "restockPrice");
    });
}

Levels restockTimeLevels(JsonView rows, std::string_view picture, std::string_view title,
                         std::string_view description) {
    Levels levels = readLevels(rows, kStockLevels, picture, [](JsonView row, UpgradableParams& params) {
        params.restockTime = tuning::millis(row, "restockTime");
    });
    // The figure is the time that the step saves, in seconds: going from 9000 ms to 7000 ms gives
    // 2.
    return described(std::move(levels), title, description,
                     [](auto& from, auto& to) { return engine::Seconds(from.restockTime - to.restockTime).count(); });
}

Levels pileCountLevels(JsonView rows) {
    return described(readLevels(rows, 2, "icon_moretraypiles", readNothing), "Two Tray Piles",
                     "Increase your productivity by using 2 trays at the same time");
}

Levels grillSizeLevels(JsonView rows) {
    Levels levels = readLevels(rows, 3, "icon_moreplates", [](JsonView row, UpgradableParams& params) {
        params.grillSize = tuning::integer(row, "grillSize", kGrillSizes);
    });
    // The figure counts the steps and is not taken from `grillSize`: the lambda keeps its own
    // counter, so the two descriptions say 2 and 3. It relies on `described` calling it once for
    // each level, in order.
    return described(std::move(levels), "Bigger Grill", "Earn an extra space in your grill and cook for %d customers",
                     [customers = 1](auto&, auto&) mutable { return ++customers; });
}

Levels cookTimeLevels(JsonView rows) {
    Levels levels = readLevels(rows, 4, "icon_fasterplate", [](JsonView row, UpgradableParams& params) {
        params.cookTime = tuning::millis(row, "cookTime");
    });
    return described(std::move(levels), "Faster Grill", "Decreases the time needed to cook food");
}

Levels dayTimeLevels(JsonView rows) {
    Levels levels = readLevels(rows, 3, "icon_moreworktime", [](JsonView row, UpgradableParams& params) {
        // Read ahead of `startHour`, whose upper bound depends on it: a finish of 18 allows a
        // start from 0 to 17, so a day lasts at least one hour. The `1.0` makes that bound a
        // double, as the braces of `Range` demand of a value known only at run time.
        params.finishHour = tuning::integer(row, "finishHour", {kNoon + 1, 24});
        params.startHour = tuning::integer(row, "startHour", {0, params.finishHour - 1.0});
    });
    return described(std::move(levels), "Extra Hours", "Increases your work journey to %d:00 PM",
                     [](auto&, auto& to) { return to.finishHour - kNoon; });
}

UpgradableConfig parseUpgradables(const wfkit::TagTable& table) {
    UpgradableConfig config;
    // Appends to the kind's levels, so each kind must be added once only; a second call would
    // double them. `details` are handed on after the rows, in the order of the reader's
    // parameters.
    const auto add = [&](UpgradableKind kind, auto levelsFrom, const auto&... details) {
        for (UpgradableLevelInfo& info : levelsFrom(table[nameOf(kind)], details...)) {
            config[kind].levels.push_back(
                {.chargeCredits = {{std::string(kChargeCreditsFree), {}}}, .info = std::move(info)});
        }
    };

    for (const Category category : kCategories) {
        const StockUpgrades stock = stockUpgradesOf(category);
        const StockKinds kinds = stockKindsOf(category);
        add(kinds.type, typeLevels, stock);
        add(kinds.traySpace, traySpaceLevels, category, stock);
        add(kinds.restockTime, restockTimeLevels, stock.restockPicture, stock.restockTitle, stock.restockDescription);
    }
    add(kUpgradableTrayStackSlots, pileCountLevels);
    add(kUpgradableTrayStackSpace, pileSpaceLevels);
    add(kUpgradableTrayStackRestockTime, restockTimeLevels, "icon_fastertrays", "Faster Trays",
        "Restock trays\n%s secs faster");
    add(kUpgradableGrillSize, grillSizeLevels);
    add(kUpgradableGrillCookTime, cookTimeLevels);
    add(kUpgradableDayTime, dayTimeLevels);
    return config;
}

}  // namespace

UpgradableConfig upgradableConfig(wfkit::WFTagsManager& tags) {
    return tags.parseTable("kUpgradablesInfo", parseUpgradables);
}

StockKinds stockKindsOf(Category category) {
    // In the order of `Category`.
    constexpr std::array<StockKinds, kCategories.size()> kStockKinds{{
        {kUpgradableBreadType, kUpgradableBreadTraySpace, kUpgradableBreadTrayRestockTime},
        {kUpgradableMeatType, kUpgradableMeatTraySpace, kUpgradableMeatTrayRestockTime},
        {kUpgradableExtraItemType, kUpgradableExtraItemTraySpace, kUpgradableExtraItemTrayRestockTime},
        {kUpgradableSidesType, kUpgradableSidesTraySpace, kUpgradableSidesTrayRestockTime},
    }};
    // `at` throws for a value outside the enum instead of reading past the array.
    return kStockKinds.at(static_cast<std::size_t>(category));
}

std::vector<ProductType> startingTypesOf(Category category) {
    // Level 0 of the type kind starts from the same list, so the two cannot disagree. It is empty
    // for sides.
    return stockUpgradesOf(category).startingTypes;
}

}  // namespace game
