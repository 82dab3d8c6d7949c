/// Who comes to the shop, and the lines of an order.
#pragma once

#include "engine/core/EnumNames.h"

namespace game {

enum class CustomerType {
    kCustomerType1,
    kCustomerType2,
    kCustomerType3,
    kCustomerType4,
    kCustomerType5,
    /// The doctor or the police officer, who tips.
    kCustomerTypeSpecial1,
    /// The princess, who pays in diamonds.
    kCustomerTypeSpecial2,
    /// The gangster, who tips.
    kCustomerTypeSpecial3,
    /// The critic, who gives experience.
    kCustomerTypeSpecial4,
    /// The blogger, who pays in diamonds.
    kCustomerTypeSpecial5,
};

inline constexpr engine::EnumName<CustomerType> kCustomerTypeNames[] = {
    {CustomerType::kCustomerType1, "kCustomerType1"},
    {CustomerType::kCustomerType2, "kCustomerType2"},
    {CustomerType::kCustomerType3, "kCustomerType3"},
    {CustomerType::kCustomerType4, "kCustomerType4"},
    {CustomerType::kCustomerType5, "kCustomerType5"},
    {CustomerType::kCustomerTypeSpecial1, "kCustomerTypeSpecial1"},
    {CustomerType::kCustomerTypeSpecial2, "kCustomerTypeSpecial2"},
    {CustomerType::kCustomerTypeSpecial3, "kCustomerTypeSpecial3"},
    {CustomerType::kCustomerTypeSpecial4, "kCustomerTypeSpecial4"},
    {CustomerType::kCustomerTypeSpecial5, "kCustomerTypeSpecial5"},
};

constexpr bool isSpecial(CustomerType type) {
    return type >= CustomerType::kCustomerTypeSpecial1;
}

enum class OrderItem {
    kOrderItemBreads,
    kOrderItemMeats,
    kOrderItemExtraCheese,
    kOrderItemExtraSalad,
    kOrderItemExtraTop,
    kOrderFries,
    kOrderItemBeverage,
};

inline constexpr engine::EnumName<OrderItem> kOrderItemNames[] = {
    {OrderItem::kOrderItemBreads, "kOrderItemBreads"},
    {OrderItem::kOrderItemMeats, "kOrderItemMeats"},
    {OrderItem::kOrderItemExtraCheese, "kOrderItemExtraCheese"},
    {OrderItem::kOrderItemExtraSalad, "kOrderItemExtraSalad"},
    {OrderItem::kOrderItemExtraTop, "kOrderItemExtraTop"},
    {OrderItem::kOrderFries, "kOrderFries"},
    {OrderItem::kOrderItemBeverage, "kOrderItemBeverage"},
};

}  // namespace game
