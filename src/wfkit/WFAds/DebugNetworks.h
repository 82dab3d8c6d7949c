/// Three networks that need no kit: they draw a grey advertisement themselves, above every scene, so that the game's
/// advertising can be tried on any device.
#pragma once

#include "wfkit/Context.h"
#include "wfkit/WFNatives/AdNetworkAdapter.h"

namespace engine {
class Group;
}

namespace wfkit {

class DebugNetworkAdapter : public AdNetworkAdapter {
public:
    DebugNetworkAdapter(const Context& context, std::string makerUrl)
        : context_(context), makerUrl_(std::move(makerUrl)) {}

protected:
    void openMakerPage() const;

    const Context& context_;

private:
    std::string makerUrl_;
};

/// A touch on it takes the application through a suspend and a resume, as following a real banner would.
class WFDummyBanner final : public DebugNetworkAdapter {
public:
    using DebugNetworkAdapter::DebugNetworkAdapter;

    void showBanner(engine::Vec2 position, BannerAnchor anchor, BannerCallback callback) override;
    void hideBanner() override;

private:
    void follow();

    engine::Handle<engine::Group> banner_;
};

/// Prepares one advertisement for each screen, in about two seconds. None survives a validation.
class WFDummyInterstitial final : public DebugNetworkAdapter {
public:
    using DebugNetworkAdapter::DebugNetworkAdapter;

    void init(JsonView networkParams, const AdCallbacks& callbacks) override;
    void prepareInterstitial(const std::string& screen, PrepareCallback callback) override;
    void displayInterstitial(const Ad& ad, const std::string& screen) override;
    Ad getPreparedInterstitial(const std::string& screen) override;
    bool validateCache(const Ad& ad) override;

private:
    std::map<std::string, Ad> prepared_;
    std::function<void()> onClose_;
};

/// Its video is a countdown; closing it before the end earns nothing.
class WFDummyIncentivizedInterstitial final : public DebugNetworkAdapter {
public:
    using DebugNetworkAdapter::DebugNetworkAdapter;

    /// A request made while another is pending is never answered.
    void prepareIncentivizedInterstitial(PrepareCallback callback) override;
    void showIncentivizedInterstitial(const Ad& ad, RewardCallback callback) override;
    Ad getPreparedIncentivizedInterstitial() override { return video_; }

private:
    Ad video_;
    bool isDownloading_ = false;
};

}  // namespace wfkit
