/// The bridge to the service that attributes installs and purchases. In a debug build, and without the plugin, it is
/// silent.
#pragma once

#include <string>

#include "wfkit/Core/CoreContext.h"

namespace engine {
class AppTracker;
}

namespace wfkit {

struct WFAppTrackerConfig {
    std::string developerKey;
};

class WFAppTracker {
public:
    WFAppTracker(const CoreContext& context, const WFAppTrackerConfig& config);

    /// False when nothing was sent. The plugin's errors are the caller's to catch.
    bool logPurchase(const std::string& productId, double price, const std::string& currencyCode);

private:
    engine::AppTracker* plugin_ = nullptr;
};

}  // namespace wfkit
