/// What the shop announces on the default centre. The product is null where the shop could not tell which it was.
#pragma once

#include "wfkit/Core/WFNotification.h"
#include "wfkit/Store/WFProduct.h"

namespace wfkit {

using ShopNotification = Notification<const WFProduct*>;

inline constexpr ShopNotification kNotificationDidBuy{"ShopNotificationDidBuy"};
inline constexpr ShopNotification kNotificationDidNotBuy{"ShopNotificationDidNotBuy"};
inline constexpr ShopNotification kNotificationDidSell{"ShopNotificationDidSell"};
inline constexpr ShopNotification kNotificationDidRefund{"ShopNotificationDidRefund"};
inline constexpr ShopNotification kNotificationWillBuyIAP{"ShopNotificationWillBuyIAP"};
inline constexpr ShopNotification kNotificationProductNotAvailable{"ShopNotificationProductNotAvailable"};

}  // namespace wfkit
