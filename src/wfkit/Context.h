/// Every service of the library, by reference, for widgets and screens. It outlives everything that is given it.
#pragma once

#include "wfkit/Core/CoreContext.h"

namespace wfkit {

class WFAds;
class WFAnalytics;
class WFAudio;
class WFBackKeyListeners;
class WFCredits;
class WFDataAuth;
class WFDB;
class WFDebug;
class WFFB;
class WFI18n;
class WFInteractionManager;
class WFLoadingScreen;
class WFMoreGames;
class WFNativeInfo;
class WFProducts;
class WFRating;
class WFSettings;
class WFShop;
class WFShopTransaction;
class WFStoreRedirector;
class WFStyle;
class WFTableToDisk;
class WFTagsManager;

/// In boot order.
struct Context : CoreContext {
    WFLoadingScreen& loadingScreen;
    WFStyle& style;
    WFDB& database;
    WFTableToDisk& tableToDisk;
    WFSettings& settings;
    const WFDataAuth& dataAuth;
    WFAnalytics& analytics;
    WFI18n& i18n;
    const WFStoreRedirector& storeRedirector;
    WFInteractionManager& interactions;
    WFRating& rating;
    WFMoreGames& moreGames;
    const WFNativeInfo& nativeInfo;
    WFAds& ads;
    WFAudio& audio;
    WFTagsManager& tags;
    WFCredits& credits;
    WFProducts& products;
    WFShopTransaction& shopTransaction;
    WFShop& shop;
    WFDebug& debug;
    WFBackKeyListeners& backKey;
    WFFB& fb;
};

}  // namespace wfkit
