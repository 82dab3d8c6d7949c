/// Keeps one rewarded video ready, plays it on request, and tells whether the reward was earned. A preparation starts
/// at `setup`, after every video, and whenever someone asks and none is ready.
#pragma once

#include "wfkit/WFAds/AddedNetworks.h"
#include "wfkit/WFAds/FullScreenAds.h"

namespace wfkit {

class WFInterstitial;

class WFIncentivizedInterstitial : public engine::Trackable {
public:
    WFIncentivizedInterstitial(const Context& context, WFNetworkLoader& loader, WFInterstitial& interstitial);

    static std::vector<std::string> getAvailableNetworks();

    /// The parts of the document, to be given in this order.
    void setDebugMode(bool enabled) { networks_.setDebugMode(enabled); }
    void setConfiguration(JsonView configuration);
    void addNetwork(JsonView entry) { networks_.add(entry); }
    void setup();

    bool hasOfferAvailable() { return hasAdReady() != nullptr; }
    /// While another advertisement is up the answer is false, on a later step. With no video ready there is no answer.
    void showIncentivizedInterstitial(AdNetworkAdapter::RewardCallback callback);
    bool isOnScreen() const { return videoOnScreen_.isSet(); }

private:
    Ad hasAdReady();
    void fillCache();
    void onPrepared(const Ad& video);
    void displayAdObject(const Ad& video, AdNetworkAdapter::RewardCallback callback);

    const Context& context_;
    WFInterstitial& interstitial_;
    AddedNetworks networks_;
    OnScreenMark videoOnScreen_;
    std::optional<WFNetworkOrdering> ordering_;
    AdCache cache_;
    bool loadingInProgress_ = false;
};

}  // namespace wfkit
