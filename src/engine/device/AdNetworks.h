/// The native kits of the advertising networks; the desktop has none. Each is installed under its own name
/// ("WFNVungle") and overrides the operations of the kinds that its network serves.
///
/// A kit reports on the event thread: inside the request, long after it, more than once or never. It keeps the
/// listener that was registered last.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/device/Plugins.h"

namespace engine {

/// A network is told only those that it asks for.
struct BannerFormat {
    std::optional<std::string> bannerId;
    std::optional<bool> isPhone;
    std::optional<std::string> sizeName;
};

class AdNetwork : public Plugin {
public:
    /// In the network's own order; one that is not configured keeps its place.
    using Ids = std::vector<std::optional<std::string>>;
    using Notice = std::function<void()>;
    using Report = std::function<void(bool)>;
    /// A placement is empty wherever the network has none.
    using PlacementReport = std::function<void(bool loaded, const std::string& placement)>;

    virtual void init(const Ids& ids) = 0;
    /// For when an advertisement is about to take over the screen.
    virtual void registerBlockInterface(Notice) {}

    virtual void setAutorefresh(bool) {}
    virtual void registerBannerLoadedCallback(Report) {}
    virtual void showBanner(Vec2 /*topLeft*/, const BannerFormat&) {}
    virtual void hideBanner() {}

    virtual void registerInterstitialLoadedCallback(PlacementReport) {}
    virtual void registerInterstitialClosedCallback(Notice) {}
    virtual void cacheInterstitial(const std::string& /*placement*/) {}
    virtual bool hasInterstitialReady(const std::string& /*placement*/) { return false; }
    virtual void showInterstitial(const std::string& /*placement*/) {}

    virtual void registerVideoCallbacks(Notice /*started*/, Notice /*stopped*/) {}
    virtual void registerIncentivizedInterstitialLoadedCallback(Report) {}
    /// Reports whether the reward was earned.
    virtual void registerIncentivizedInterstitialClosedCallback(Report) {}
    virtual void cacheIncentivizedInterstitial() {}
    virtual void showIncentivizedInterstitial() {}

    virtual void registerMoreGamesClosedCallback(Notice) {}
    virtual void enableMoreGamesCache() {}
    virtual void showMoreGames() {}
    virtual void backKeyPressed() {}
};

/// For the network that runs several accounts side by side.
class AdXFactory : public Plugin {
public:
    static constexpr std::string_view kName = "WFNAdXFactory";

    /// Installs a new `AdNetwork` on the device, and tells its name.
    virtual std::string create() = 0;
};

class LeadboltNetwork : public Plugin {
public:
    static constexpr std::string_view kName = "WFNLeadbolt";

    virtual void init(const std::string& appId) = 0;
    virtual void registerAdsLoadedCallback(std::function<void(bool loaded, const std::string& adType)> report) = 0;
    /// For when an advertisement is about to take over the screen.
    virtual void registerFakeSuspend(std::function<void()> notice) = 0;
    virtual void showInterstitial() = 0;
    virtual void interstitialEnabled(bool enabled) = 0;
    virtual void cacheInterstitial() = 0;
};

}  // namespace engine
