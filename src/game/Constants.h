/// Names and numbers that the whole game shares. The tables of its economy are in Configs/, and the numbers that can
/// be tuned after a release in resources/DefaultTagsData/.
#pragma once

#include <string_view>

#include "wfkit/Core/WFNotification.h"

namespace game {

// The names under which the scenes are registered.
inline constexpr std::string_view homeScreenFile = "Screens.ScreenHome.ScreenHome";
inline constexpr std::string_view settingsScreenFile = "Screens.ScreenSettings.ScreenSettings";
inline constexpr std::string_view tabScreenFile = "Screens.ScreenTab.ScreenTab";
inline constexpr std::string_view gameScreenFile = "Screens.ScreenGame.ScreenGame";

inline constexpr std::string_view generalResourcesFolder = "assets/General/";
inline constexpr std::string_view homeResourcesFolder = "assets/ScreenHome/";
inline constexpr std::string_view tabResourcesFolder = "assets/ScreenTab/";
inline constexpr std::string_view shopResourcesFolder = "assets/ScreenShop/";
inline constexpr std::string_view gameResourcesFolder = "assets/ScreenGame/";
inline constexpr std::string_view soundsResourcesFolder = "assets/Sounds/";

/// The first place in the line, counted from 1 at the front, whose customer orders.
inline constexpr int minCustomerOrdering = 1;
/// Added to the y of every text.
inline constexpr double yTextOffset = 0;
/// Seconds of play for half an hour on the restaurant's clock.
inline constexpr int kSecsForHalfHour = 5;
inline constexpr int kSocialMediaBoostMinCustomers = 3;
/// Multiplies the time between two arrivals.
inline constexpr int kSocialMediaBoostSpeedFactor = 2;

// Balances in `WFCredits`. Each boost and each decor style has one too.
inline constexpr std::string_view kCreditCoins = "kCreditCoins";
inline constexpr std::string_view kCreditDiamonds = "kCreditDiamonds";
inline constexpr std::string_view kCreditNoAds = "kCreditNoAds";
/// The rewarded videos left to watch.
inline constexpr std::string_view kVideoOfferManagerCredit = "kVideoOfferManagerCredit";

/// On which a `wfkit::WFEntity` starts over.
inline constexpr wfkit::Notification<> kRestartNotification{"kRestartNotification"};

// Posted by whoever changes a balance outside the shop, so that the counters follow.
inline constexpr wfkit::Notification<> kUpdateCoinsAmount{"kUpdateCoinsAmount"};
inline constexpr wfkit::Notification<> kUpdateDiamondsAmount{"kUpdateDiamondsAmount"};

}  // namespace game
