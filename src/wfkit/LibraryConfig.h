/// What a game tells the library: the core's record, and one for each service.
#pragma once

#include <memory>

#include "wfkit/Achievements/WFGameNetworkConfig.h"
#include "wfkit/Analytics/WFAnalyticsConfig.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Economy/WFCreditsConfig.h"
#include "wfkit/Economy/WFTagsManagerConfig.h"
#include "wfkit/Presentation/WFI18nConfig.h"
#include "wfkit/Social/WFFBConfig.h"
#include "wfkit/Social/WFTwitterConfig.h"
#include "wfkit/Storage/WFDataAuth.h"
#include "wfkit/Storage/WFSettingsConfig.h"
#include "wfkit/Storage/WFTableToDiskConfig.h"
#include "wfkit/Storage/WFVersionConfig.h"
#include "wfkit/Store/StoreLinksConfig.h"
#include "wfkit/Store/WFProduct.h"
#include "wfkit/WFAds/WFAdsConfig.h"
#include "wfkit/WFContents/WFContentBlockedVersionConfig.h"
#include "wfkit/WFInteraction/WFRatingConfig.h"
#include "wfkit/WFNatives/WFAppTracker.h"

namespace wfkit {

// Declarations are enough here: the first two are only parameters of the functions below, and a
// `shared_ptr` can hold an incomplete type.
class WFTagsManager;
struct Context;
struct WFInteractionConfig;

// Plain data that checks nothing itself. The sections held as optionals, the pointer and the
// functions start out empty; the others are always there, with whatever defaults their own types
// give.
struct LibraryConfig {
    CoreConfig core;
    std::optional<WFTableToDiskConfig> tableToDisk;
    WFSettingsConfig settings;
    WFDataAuthConfig dataAuth;
    WFAnalyticsConfig analytics;
    WFVersionConfig version;
    WFI18nConfig i18n;
    StoreHosts storeHosts;
    /// Null for no interactions.
    std::shared_ptr<const WFInteractionConfig> interactions;
    WFRatingConfig rating;
    std::optional<WFMoreGamesConfig> moreGames;
    std::optional<WFAdsConfig> ads;
    WFFBConfig fb;
    // `defineOptionalServices` takes a record of this type as an argument of its own, apart from
    // the settings of the other optional services.
    WFTwitterConfig twitter;
    // Belongs to the manager that `credits` below receives, so that manager has to be built before
    // `credits` can be called.
    WFTagsManagerConfig tags;
    /// A function, because starting balances are tunable.
    std::function<WFCreditsConfig(WFTagsManager&)> credits;
    /// Likewise, as prices are.
    std::function<WFProductsConfig(const Context&)> products;
    WFAppTrackerConfig appTracker;
    WFContentBlockedVersionConfig blockedVersion;
    WFGameNetworkConfig gameNetwork;
};

}  // namespace wfkit
