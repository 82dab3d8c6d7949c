/*
 * Passes the older interface's calls to the Leadbolt kit and routes its load reports back to
 * whoever asked for an interstitial.
 */
#include "wfkit/WFNatives/WFLeadbolt.h"

#include "engine/device/AdNetworks.h"
#include "wfkit/Core/WFNotification.h"
#include "wfkit/WFNatives/AdNetworkAdapter.h"
#include "wfkit/WFNatives/NativePlugin.h"

namespace wfkit {

WFLeadbolt::WFLeadbolt(const CoreContext& context)
    : context_(context), plugin_(findNativePlugin<engine::LeadboltNetwork>(context.runtime)) {}

void WFLeadbolt::init(JsonView networkParams, Callback<>, Callback<>) {
    if (std::exchange(isStarted_, true) || !plugin_) return;
    const std::optional<std::string> appId = networkId(networkParams, "appId");
    // Comes before any call of the kit, so a missing id leaves it without `init` and without
    // callbacks.
    engine::require(appId.has_value(), "WFAds :: Error :: WFLeadbolt requires appId");

    plugin_->init(*appId);
    // Reports on other kinds of advertisement are dropped; one on an interstitial answers the
    // latest `showInterstitial`.
    plugin_->registerAdsLoadedCallback(engine::guarded(*this, [this](bool loaded, const std::string& adType) {
        if (adType == "interstitial") pendingShow_(loaded);
    }));
    plugin_->registerFakeSuspend(engine::guarded(*this, context_.notifications.signal(kWFWillBlockUI)));
}

void WFLeadbolt::showInterstitial(const std::string&, Callback<bool> loaded) {
    if (!plugin_) return;
    // Stored before the kit is called, so that a report arriving during the call already finds it.
    pendingShow_ = std::move(loaded);
    plugin_->showInterstitial();
}

void WFLeadbolt::interstitialEnabled(bool enabled) {
    if (plugin_) plugin_->interstitialEnabled(enabled);
}

void WFLeadbolt::cacheScreen(const std::string&) {
    if (plugin_) plugin_->cacheInterstitial();
}

}  // namespace wfkit
