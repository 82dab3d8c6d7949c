/*
 * Maps a product to the line of an order that it fills, and tells the sides from the parts of the
 * burger.
 */
#include "game/Configs/OrderItems.h"

namespace game {

OrderItem orderItemOf(ProductType type) {
    using enum OrderItem;
    // These three go before the category test, which would put cheese and salad under
    // `kOrderItemExtraTop` and fries under `kOrderItemBeverage`.
    if (type == ProductType::kExtraCheese) return kOrderItemExtraCheese;
    if (type == ProductType::kExtraSalad) return kOrderItemExtraSalad;
    if (type == ProductType::kFries) return kOrderFries;

    const Category category = categoryOf(type);
    if (category == Category::kBreads) return kOrderItemBreads;
    if (category == Category::kMeats) return kOrderItemMeats;
    return category == Category::kExtras ? kOrderItemExtraTop : kOrderItemBeverage;
}

bool isSide(ProductType type) {
    return categoryOf(type) == Category::kBeverages;
}

}  // namespace game
