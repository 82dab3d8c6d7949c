/*
 * Answers questions about products from one constant table whose row index is the value of
 * `ProductType`. `infoOf` goes from a type to its row, while `typesOf` and `productTypeNamed`
 * search the rows and cast the index back to a type. Rows and enumerators must therefore keep the
 * same order.
 */
#include "game/Configs/ProductTypes.h"

#include <algorithm>
#include <cstddef>

namespace game {
namespace {

struct ProductInfo {
    std::string_view name;
    Category category;
    int unitPrice;
};

using enum Category;

/// In the order of `ProductType`.
constexpr auto kProducts = std::to_array<ProductInfo>({
    {"kBreadType1", kBreads, 1},       {"kBreadType2", kBreads, 2},       {"kBreadType3", kBreads, 3},
    {"kBreadType4", kBreads, 4},       {"kBreadType5", kBreads, 5},       {"kBreadType6", kBreads, 6},

    {"kMeatType1", kMeats, 2},         {"kMeatType2", kMeats, 3},         {"kMeatType3", kMeats, 4},
    {"kMeatType4", kMeats, 5},         {"kMeatType5", kMeats, 6},         {"kMeatType6", kMeats, 8},

    {"kExtraCheese", kExtras, 2},      {"kExtraSalad", kExtras, 3},       {"kExtraType1", kExtras, 2},
    {"kExtraType2", kExtras, 4},       {"kExtraType3", kExtras, 5},       {"kExtraType4", kExtras, 6},

    {"kFries", kBeverages, 3},         {"kBeverageType1", kBeverages, 2}, {"kBeverageType2", kBeverages, 4},
    {"kBeverageType3", kBeverages, 6},
});
// Catches a missing or surplus row, 22 being expected, but not two rows that are swapped.
// `kBeverageType3` has to be replaced here when a type is added after it.
static_assert(kProducts.size() == static_cast<std::size_t>(ProductType::kBeverageType3) + 1);

const ProductInfo& infoOf(ProductType type) {
    return kProducts.at(static_cast<std::size_t>(type));
}

}  // namespace

Category categoryOf(ProductType type) {
    return infoOf(type).category;
}

// Follows the table's order, so `kBeverages` gives fries first and then the three drinks.
std::vector<ProductType> typesOf(Category category) {
    std::vector<ProductType> types;
    for (std::size_t index = 0; index < kProducts.size(); ++index) {
        if (kProducts[index].category == category) types.push_back(static_cast<ProductType>(index));
    }
    return types;
}

int unitPrice(ProductType type) {
    return infoOf(type).unitPrice;
}

std::string_view nameOf(ProductType type) {
    return infoOf(type).name;
}

// The distance from the first row is the enum value: "kMeatType1" is found at index 6, which is
// `kMeatType1`.
std::optional<ProductType> productTypeNamed(std::string_view name) {
    const auto found = std::ranges::find(kProducts, name, &ProductInfo::name);
    if (found == kProducts.end()) return std::nullopt;
    return static_cast<ProductType>(found - kProducts.begin());
}

}  // namespace game
