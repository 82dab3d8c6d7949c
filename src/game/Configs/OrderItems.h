/// What is ordered or lies on a serving tray: one product for each line of an order.
#pragma once

#include <map>

#include "game/Configs/CustomerTypes.h"
#include "game/Configs/ProductTypes.h"

namespace game {

using OrderItems = std::map<OrderItem, ProductType>;

/// The line of an order that a product fills.
OrderItem orderItemOf(ProductType type);
/// Fries and drinks, which stand beside the burger.
bool isSide(ProductType type);

}  // namespace game
