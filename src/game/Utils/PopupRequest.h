/// How a counter, a cell or a selector asks its scene for the shop. The scene adds its background and pushes
/// `wfkit::contentAt(request.popupPath, request)`.
#pragma once

#include <string>
#include <string_view>

#include "game/Constants.h"
#include "game/Utils/Background.h"

namespace game {

enum class Currency { kCoins, kDiamonds };

/// The name of its balance in `WFCredits`.
constexpr std::string_view creditOf(Currency currency) {
    return currency == Currency::kCoins ? kCreditCoins : kCreditDiamonds;
}

inline constexpr std::string_view kPopupShopPath = "Screens.Popups.PopupShop";

struct PopupRequest {
    std::string popupPath{kPopupShopPath};
    Currency shopType = Currency::kCoins;
    /// Tinted while the popup is open.
    engine::Handle<Background> background;
};

inline constexpr wfkit::Notification<const PopupRequest&> showPopupNotification{"showPopupNotification"};

}  // namespace game
