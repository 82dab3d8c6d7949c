/// The adapter of every network in NativeAdNetworks.h. It turns the mediators' requests into calls of the network's
/// kit, and the kit's reports into their callbacks. A report goes to the latest request of its kind, as often as it
/// comes; only a reward is passed on once. Without the kit every request fails at once and nothing is shown.
#pragma once

#include "wfkit/Context.h"
#include "wfkit/WFNatives/NativeAdNetworks.h"

namespace wfkit {

class NativeAdAdapter : public AdNetworkAdapter {
public:
    /// `plugin` may be null.
    NativeAdAdapter(const Context& context, const NativeAdNetwork& network, engine::AdNetwork* plugin,
                    std::string publisherId);

    void init(JsonView networkParams, const AdCallbacks& callbacks) override;

    void showBanner(engine::Vec2 position, BannerAnchor anchor, BannerCallback callback) override;
    void hideBanner() override;

    void prepareInterstitial(const std::string& screen, PrepareCallback callback) override;
    void displayInterstitial(const Ad& ad, const std::string& screen) override;
    Ad getPreparedInterstitial(const std::string& screen) override;
    bool validateCache(const Ad& ad) override;

    void prepareIncentivizedInterstitial(PrepareCallback callback) override;
    void showIncentivizedInterstitial(const Ad& ad, RewardCallback callback) override;
    Ad getPreparedIncentivizedInterstitial() override { return preparedVideo_; }

    void showMoreGames() override;
    void enableMoreGamesCache() override;

protected:
    const Context& context() const { return context_; }
    engine::AdNetwork* plugin() const { return plugin_; }
    /// There must be a kit.
    void playVideo(RewardCallback callback);

private:
    /// Nothing for the one interstitial of a network without placements.
    using Screen = std::optional<std::string>;

    void registerCallbacks(const AdCallbacks& callbacks);
    void requireKeys(JsonView networkParams) const;
    void start(JsonView networkParams);
    void listenForLoads();
    void listenForVideos();
    void listenForRewards();

    void reportBanner(bool loaded);
    void onInterstitialLoaded(bool loaded, const std::string& placement);
    void onVideoLoaded(bool loaded);
    void onVideoClosed(bool giveReward);
    void answer(PrepareCallback callback, const Ad& ad);

    Screen slotOf(const std::string& screen) const;
    std::string placementOf(const Screen& screen) const;

    bool takesBackKey() const;
    void takeBackKey();
    void releaseBackKey();

    const Context& context_;
    const NativeAdNetwork& network_;
    engine::AdNetwork* const plugin_;
    const std::string publisherId_;
    bool isStarted_ = false;
    NetworkSetup setup_;

    BannerCallback bannerCallback_;
    std::map<Screen, Ad> preparedInterstitials_;
    /// Of the placements that have been asked for.
    std::map<std::string, Screen> screenOfPlacement_;
    PrepareCallback pendingInterstitial_;
    Ad preparedVideo_;
    PrepareCallback pendingVideo_;
    RewardCallback videoCallback_;
};

}  // namespace wfkit
