/// The one door to advertising: banners, interstitials at named screens, rewarded videos and a wall of other games. All
/// of it is set up by one document, fetched at start (docs/ads.md). Until that has come, and for the whole run if it
/// does not, every request is refused at once.
///
///     context.ads.showInterstitialIfNoCredits("HomeScreen");    // on entering a screen
///     context.ads.ignorePendingInterstitial();                  // on leaving it
///
/// The no-ads credit ends banners and interstitials; videos and the wall, which the player asks for, stay.
#pragma once

#include <vector>

#include "wfkit/Store/WFMoreGames.h"
#include "wfkit/WFAds/AdNotifications.h"
#include "wfkit/WFAds/WFAdsConfig.h"
#include "wfkit/WFNatives/AdNetworkAdapter.h"

namespace wfkit {

/// The only type of rewarded offer.
inline constexpr std::string_view kWFAdsIncentivizedInterstitialType = "kWFAdsIncentivizedInterstitialType";

struct IncentivizedOfferParams {
    /// What is earned, for analytics.
    std::optional<std::string> reward;
};

class WFAds final : public MoreGamesWall {
public:
    static constexpr BannerAnchor topLeft{0, 0}, topCenter{0.5, 0}, topRight{1, 0};
    static constexpr BannerAnchor centerLeft{0, 0.5}, center{0.5, 0.5}, centerRight{1, 0.5};
    static constexpr BannerAnchor bottomLeft{0, 1}, bottomCenter{0.5, 1}, bottomRight{1, 1};

    /// Asks for the document, and offers the wall to `context.moreGames`.
    WFAds(const Context& context, const std::optional<WFAdsConfig>& config);
    ~WFAds() override;

    const WFAdsConfig& config() const { return config_; }
    bool hasNoAdsCredits() const;

    /// An interstitial and a suspend both hide the banner, and it does not come back by itself.
    void showBanner();
    void showBannerIfNoCredits();
    void hideBanner();
    void setBannerPosition(engine::Vec2 position);
    void setBannerAnchorPoint(BannerAnchor anchor);

    /// True when one was shown, or will be as soon as it is ready.
    bool showInterstitial(const std::string& screen);
    bool showInterstitialIfNoCredits(const std::string& screen);
    /// Those that were asked for and are not ready yet will not be shown.
    void ignorePendingInterstitial();
    Ad hasInterstitialReadyForScreen(const std::string& screen);

    /// Asking starts the preparation of a video when none is ready.
    std::vector<std::string_view> getIncentivizedOfferTypesAvaible();
    bool hasIncentivizedOfferAvailable() { return !getIncentivizedOfferTypesAvaible().empty(); }
    /// The callback comes once, when the video closes, which may be after its caller has gone. While another
    /// advertisement is up it comes with false; when no video is ready it does not come.
    void showIncentivizedOffer(std::function<void(bool completed)> callback, std::string_view offerType,
                               const IncentivizedOfferParams& params = {});

    bool hasMoreGamesNetwork() const override;
    void showMoreGames() override;

private:
    struct Mediators;

    bool mayShowAds() const { return isConfigured_ && !hasNoAdsCredits(); }
    void fetchDocument(const std::string& address);
    void onDocument(const std::string& text);
    void applyConfigs(JsonView configs);
    void addNetwork(JsonView entry);
    void print(std::string_view line) const;

    const Context& context_;
    const bool isConfigured_;
    const WFAdsConfig config_;
    std::unique_ptr<Mediators> mediators_;
    bool showingBanner_ = false;
    engine::Subscription systemEvents_;
};

}  // namespace wfkit
