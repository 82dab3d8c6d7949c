/// Everything a customer can order, its category on the counter and what it sells for.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

enum class Category { kBreads, kMeats, kExtras, kBeverages };
inline constexpr std::array kCategories{Category::kBreads, Category::kMeats, Category::kExtras, Category::kBeverages};

enum class ProductType {
    kBreadType1,  // traditional
    kBreadType2,  // sesame
    kBreadType3,  // kaiser
    kBreadType4,  // parmesan
    kBreadType5,  // australian
    kBreadType6,  // brown
    kMeatType1,   // beef
    kMeatType2,   // chicken
    kMeatType3,   // crispy
    kMeatType4,   // fish
    kMeatType5,   // sausage
    kMeatType6,   // premium
    kExtraCheese,
    kExtraSalad,
    kExtraType1,  // tomato
    kExtraType2,  // onion
    kExtraType3,  // pickles
    kExtraType4,  // bacon
    kFries,
    kBeverageType1,  // soda can
    kBeverageType2,  // juice
    kBeverageType3,  // cup
};

/// Fries are filed under the beverages, as all sides are.
Category categoryOf(ProductType type);
std::vector<ProductType> typesOf(Category category);
/// The coins that one of them adds to the price of an order.
int unitPrice(ProductType type);

/// As saved and tuned: "kBreadType1".
std::string_view nameOf(ProductType type);
std::optional<ProductType> productTypeNamed(std::string_view name);

}  // namespace game
