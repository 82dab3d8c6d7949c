/// What a game tells advertising. Which networks serve, and where, is in the document that is fetched: see docs/ads.md.
#pragma once

#include <string>

#include "wfkit/Core/Config.h"

namespace wfkit {

struct WFAdsConfig {
    /// Of the document: an http or https address, or a local file. With an empty one there is no advertising.
    PerStore<std::string> url;
    /// A balance above 0 ends banners and interstitials.
    std::string noAdsCredit;
    std::string removeAdsProductName;
    bool disableDummyOnSimulator = false;
    /// Where a touch on a debug advertisement leads.
    std::string makerUrl;
    /// The maker's account with the "smaato" network.
    std::string publisherId;
};

}  // namespace wfkit
