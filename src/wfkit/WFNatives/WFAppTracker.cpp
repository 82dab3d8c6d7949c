/*
 * Starts the tracking plugin once, on construction, and forwards purchases to it.
 */
#include "wfkit/WFNatives/WFAppTracker.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/Stores.h"
#include "wfkit/Core/Config.h"

namespace wfkit {

WFAppTracker::WFAppTracker(const CoreContext& context, const WFAppTrackerConfig& config) {
    // Leaving before the lookup keeps `plugin_` null, so `logPurchase` needs no debug check of its
    // own.
    if (context.configWF.debug) return;
    plugin_ = context.runtime.device().plugins().find<engine::AppTracker>();
    if (plugin_) plugin_->init(config.developerKey, context.configWF.appstoreID);
}

bool WFAppTracker::logPurchase(const std::string& productId, double price, const std::string& currencyCode) {
    return plugin_ && plugin_->logPurchase(productId, price, currencyCode);
}

}  // namespace wfkit
