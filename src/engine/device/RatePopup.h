/// The way to an application's page in the device's store, where it is rated or updated. A device without a store
/// lacks the plugin.
#pragma once

#include <string>
#include <vector>

#include "engine/device/Plugins.h"

namespace engine {

/// One application, under the id that each store knows it by.
struct StorePage {
    std::string iOSAppId;
    std::string nookAppEAN;
    std::string androidAppPackageName;
    /// "google" or "amazon".
    std::vector<std::string> supportedAndroidStores;

    bool operator==(const StorePage&) const = default;
};

class RatePopup : public Plugin {
public:
    static constexpr std::string_view kName = "ratePopup";

    /// Tells whether it was shown.
    virtual bool show(const StorePage& page) = 0;
};

}  // namespace engine
