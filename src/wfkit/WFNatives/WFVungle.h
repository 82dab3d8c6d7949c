/// The network whose kit takes no requests and reports no loads: it keeps one video ready by itself, which is shown as
/// an interstitial or for a reward, whichever is asked for first. The mediator that comes second is told at once that
/// nothing will be shown.
#pragma once

#include "wfkit/WFNatives/NativeAdAdapter.h"

namespace wfkit {

class WFVungle final : public NativeAdAdapter {
public:
    using NativeAdAdapter::NativeAdAdapter;

    void init(JsonView networkParams, const AdCallbacks& callbacks) override;

    void prepareInterstitial(const std::string& screen, PrepareCallback callback) override;
    void displayInterstitial(const Ad& ad, const std::string& screen) override;
    Ad getPreparedInterstitial(const std::string&) override { return takeVideo(); }
    bool validateCache(const Ad& ad) override;

    void prepareIncentivizedInterstitial(PrepareCallback callback) override;
    void showIncentivizedInterstitial(const Ad& ad, RewardCallback callback) override;
    Ad getPreparedIncentivizedInterstitial() override { return takeVideo(); }

private:
    Ad takeVideo();
    /// Gives the video up if it is this one.
    bool useUp(const Ad& ad);

    Ad video_;
    AdCallbacks interstitialCallbacks_;
};

}  // namespace wfkit
